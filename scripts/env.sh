# Sourced by the scripts: the compiler cache works across checkouts in different folders.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-time_macros,include_file_mtime,include_file_ctime}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-8G}"
# Parallel jobs of the builds and the test runs: every core, or NORVANE_JOBS on a shared machine.
jobs="${NORVANE_JOBS:-$(nproc 2>/dev/null || echo 8)}"

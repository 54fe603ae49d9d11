/*
 * Maps a camera-point number to the matching resource field of a dream-scene row.
 */
#include "story/eds/EdsExtension.h"

#include "story/eds/EdsModel.h"

namespace Norvane {

std::string EdsExtension::Get(const Eds* eds, int idx) {
    if (!eds) return {};
    const std::string* fields[] = {&eds->c1Resource, &eds->c2Resource, &eds->c3Resource, &eds->c4Resource,
                                   &eds->c5Resource, &eds->c6Resource, &eds->c7Resource, &eds->c8Resource,
                                   &eds->c9Resource, &eds->c10Resource};
    // Numbers start at 1, so 10 reads fields[9]; without this check 0 or 11 would index outside
    // the array.
    if (idx < 1 || idx > 10) return {};
    return *fields[idx - 1];
}

}  // namespace Norvane

#pragma once
// One stage as a stage list shows it: the stage row's id, level and mode with the server's
// `checkpoint` of the stage (1 open, any other value locked; a stage the server sends no record
// for is locked). The server alone decides which stages are open.
namespace Norvane {

struct MissionInfo {
    int missionId = 0;
    int state = 0;
    int type = 0;
    int level = 0;
};

}  // namespace Norvane

#pragma once
// Where a task box and the link segments lie within a cell, in cell fractions. The planning
// board and outline printing use the planning values; the PERT painters set values of their
// own, so a painter sets the geometry it needs before it draws.

#include <cstdint>

namespace kv {

struct BoxGeometry {
    int16_t CellWidth = 1;
    int16_t CellHeight = 1;
    double BoxLeft = 0;
    double BoxWidth = 0;
    double BoxTop = 0;
    double BoxHeight = 0;
    double LinkY = 0;
    double InStubLeft = 0;
    double InStubLength = 0;
    double OutStubY = 0;
    double OutStubLeft = 0;
    double OutStubLength = 0;
    double ChannelLeft = 0;
    double ChannelStep = 0;
    double JunctionGap = 0;
    double ChannelY = 0;
    double JunctionTop = 0;
    double JunctionX = 0;
    double DropX = 0;
    double DropTop = 0;
    double DropLength = 0;
    double ExitLeft = 0;
    double ExitY = 0;
    double ExitLength = 0;
    double RiseTop = 0;
    double RiseX = 0;
    double RiseLength = 0;
};

// Puts the planning board's geometry into Planning().Geometry.
void SetBoxGeometry();

}  // namespace kv

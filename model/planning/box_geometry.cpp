/*
 * Fills the shared cell geometry with the planning board's proportions, deriving the link segments
 * from the box and from one another so that the pieces meet.
 */
#include "model/planning/box_geometry.h"

#include "model/planning/planning_state.h"

namespace kv {

void SetBoxGeometry() {
    BoxGeometry& g = Planning().Geometry;
    g.CellWidth = 1;
    g.CellHeight = 1;
    // Each derived value is taken from the values set before it, in this order.
    g.BoxLeft = 0.25;
    g.BoxWidth = 0.5;
    g.BoxTop = 0.25;
    g.BoxHeight = 0.5;
    g.LinkY = g.BoxTop + g.BoxHeight / 2;
    g.InStubLeft = 0;
    g.InStubLength = g.BoxLeft;
    g.OutStubY = g.LinkY;
    g.OutStubLeft = g.BoxLeft + g.BoxWidth;
    g.OutStubLength = 0.05;
    // With these values the channel runs from 0.8 to 0.9, and the exit stub covers the last 0.1 up
    // to the cell's right edge at 1.
    g.ChannelLeft = g.BoxLeft + g.BoxWidth + g.OutStubLength;
    g.ChannelStep = 0.1;
    g.JunctionGap = 0.1;
    g.ChannelY = g.OutStubY;
    g.JunctionTop = g.ChannelY - g.JunctionGap / 2;
    g.JunctionX = g.ChannelLeft + g.ChannelStep / 2;
    g.DropX = g.JunctionX;
    g.DropTop = g.JunctionTop + g.JunctionGap;
    // The junction spans 0.45 to 0.55, so drop and rise are each 0.45 long.
    g.DropLength = 1 - g.DropTop;
    g.ExitLeft = g.ChannelLeft + g.ChannelStep;
    g.ExitY = g.ChannelY;
    g.ExitLength = 0.1;
    g.RiseTop = 0;
    g.RiseX = g.JunctionX;
    g.RiseLength = g.JunctionTop;
}

}  // namespace kv

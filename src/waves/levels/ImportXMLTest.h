#pragma once

#include "engine/scene/Component.h"
#include "waves/levels/EndlessRecords.h"

namespace hf {

// The waves of the fighter try-out, which plays level 0 of this table.
class ImportXMLTest : public Component {
public:
    std::vector<InfoLevel> infomationlevel;
};

}  // namespace hf

#pragma once
// Makes the resource object for a name: "Resources/..." is a built-in resource, "NetImage:<url>"
// a picture from the network, "LocalImage:<path>" a picture from a local file. Asset-bundle names
// are not configured in this client and give null (logged).
#include "ui/resources/AbstractRes.h"

#include <string>

namespace Norvane {

class ResFactory {
public:
    static ResPtr Create(const std::string& name);
    static ResPtr Create(ResType type, const std::string& name);
};

}  // namespace Norvane

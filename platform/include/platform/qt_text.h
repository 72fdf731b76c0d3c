#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "platform/export.h"

namespace platform {

// The Unicode boundary of the Qt backend: Windows-1252 texts to and from Qt strings.
PLATFORM_API QString ToQString(std::string_view cp1252);
PLATFORM_API std::string FromQString(const QString& text);

}  // namespace platform

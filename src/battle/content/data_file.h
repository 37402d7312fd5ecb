// The strict reading that the content files share.
#pragma once

#include "battle/support/json.h"

namespace Quenvarrith::DataFile {

/// Throws FormatError; `label` names the file when it is empty.
template <class File>
File Read(std::string_view text, std::string_view label) {
    std::optional<File> file = Json::Parse<File>(text, JsonRules::Strict);
    if (!file)
        throw FormatError(std::string(label) + " is empty.");
    return std::move(*file);
}

} // namespace Quenvarrith::DataFile

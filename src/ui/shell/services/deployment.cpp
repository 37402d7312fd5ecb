/*
 * Reads and parses the resource on the first call and hands out that same constant object from
 * then on; a failed read is logged and leaves the strings empty.
 */
#include "ui/shell/services/deployment.h"

#include "battle/support/json.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace Quenvarrith {

const Deployment& Deployment::Current() {
    static const Deployment current = [] {
        const std::optional<Deployment> read =
            Json::TryParse<Deployment>(Resources::Read("Deployment.json").value_or(""));
        if (!read)
            Log::Error("The resource Deployment.json is missing or faulty.");
        return read.value_or(Deployment{});
    }();
    return current;
}

} // namespace Quenvarrith

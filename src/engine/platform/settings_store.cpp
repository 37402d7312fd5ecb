#include "engine/platform/settings_store.h"

#include "engine/core/log.h"
#include "engine/core/repeated_members.h"
#include "engine/platform/backend.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Quenvarrith::SettingsStore {
namespace {

using Document = nlohmann::json;

/// Saving writes the tree recursively, so a file nested past this would crash every start.
constexpr int MaxDepth = 64;

struct Store {
    Document Values = Document::object();
    /// What is stored could not be read, and must be moved before anything is written over it.
    bool MustSetAside = false;
    /// Another running copy of the game holds the storage, so this one writes nothing over what that one saves.
    bool HeldElsewhere = false;
};

std::optional<Store> loaded;

Store Read() {
    try {
        const std::optional<std::string> text = Backend::ReadSettings();
        if (!text)
            return {};
        // The game never writes a member twice, and the parser would quietly keep the last of the two.
        if (const std::optional<std::string> name = RepeatedMembers::First(*text))
            throw std::runtime_error("the member \"" + *name + "\" is given twice");
        const auto bounded = [](int depth, Document::parse_event_t event, const Document&) {
            const bool opens =
                event == Document::parse_event_t::object_start || event == Document::parse_event_t::array_start;
            if (opens && depth >= MaxDepth)
                throw std::runtime_error("nested too deeply");
            return true;
        };
        Document values = Document::parse(*text, bounded, false);
        if (!values.is_object())
            throw std::runtime_error("not a JSON object");
        return {.Values = std::move(values)};
    } catch (const std::exception& error) {
        // Memory that runs out on a huge file is one more reason that it cannot be read.
        Log::Warning(std::string("The settings could not be read and will be set aside: ") + error.what());
        return {.MustSetAside = true};
    }
}

bool HoldStorage() {
    try {
        return Backend::HoldSettings();
    } catch (const std::runtime_error& error) {
        // Nothing can be written there either, and the failed save will say so.
        Log::Warning(std::string("The settings could not be held for this copy of the game: ") + error.what());
        return true;
    }
}

Store Load() {
    const bool ours = HoldStorage();
    Store store = Read();
    store.HeldElsewhere = !ours;
    return store;
}

Store& Current() {
    if (!loaded)
        loaded = Load();
    return *loaded;
}

const Document* Find(std::string_view key) {
    const Document& values = Current().Values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &*found;
}

} // namespace

bool Has(std::string_view key) {
    return Find(key) != nullptr;
}

int GetInt(std::string_view key, int fallback) {
    const Document* value = Find(key);
    if (!value || !value->is_number_integer())
        return fallback;
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(value->get<double>(), Limits::min(), Limits::max()));
}

std::optional<std::string> FindString(std::string_view key) {
    const Document* value = Find(key);
    if (!value || !value->is_string())
        return std::nullopt;
    return value->get<std::string>();
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return FindString(key).value_or(std::string(fallback));
}

std::optional<std::string> FindJson(std::string_view key) {
    const Document* value = Find(key);
    if (!value)
        return std::nullopt;
    return value->dump(-1, ' ', false, Document::error_handler_t::replace);
}

void SetInt(std::string_view key, int value) {
    Current().Values[key] = value;
}

void SetString(std::string_view key, std::string value) {
    Current().Values[key] = std::move(value);
}

void Delete(std::string_view key) {
    Current().Values.erase(key);
}

bool HeldElsewhere() {
    return Current().HeldElsewhere;
}

bool Save() {
    Store& store = Current();
    if (store.HeldElsewhere) {
        Log::Warning("The settings are not saved, since another copy of the game holds them.");
        return false;
    }
    try {
        if (store.MustSetAside)
            Backend::SetSettingsAside();
        store.MustSetAside = false;
        Backend::WriteSettings(store.Values.dump(2, ' ', false, Document::error_handler_t::replace));
        return true;
    } catch (const std::runtime_error& error) {
        Log::Warning(std::string("The settings could not be saved: ") + error.what());
        return false;
    }
}

void Reload() {
    loaded.reset();
    Backend::LetGoOfSettings();
}

} // namespace Quenvarrith::SettingsStore

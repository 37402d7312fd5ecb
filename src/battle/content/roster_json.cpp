// The roster file has JSON rules of its own: a null or a default value stands for "not given", and is not written.
#include "battle/content/roster.h"

#include "battle/support/json.h"

#include <type_traits>

namespace Quenvarrith {
namespace {

/// Matches a record whether it is being read or, as a constant, written.
template <class T, class Record>
concept Either = std::is_same_v<std::remove_const_t<T>, Record>;

template <class T>
constexpr bool IsList = false;
template <class T>
constexpr bool IsList<std::vector<T>> = true;

// Enums are scalars, so they count as plain too. Reading relies on that, while writing has to test
// for enums first.
template <class T>
constexpr bool IsPlain = std::is_scalar_v<T> || std::is_same_v<T, std::string>;

// f(key, field, blank): `blank` is the value that is left out, the type's zero unless given.

void Fields(auto& f, Either<Stats> auto& stats) {
    f("Health", stats.Health);
    f("Damage", stats.Damage);
    f("Armor", stats.Armor);
    f("Speed", stats.Speed);
    f("CritChance", stats.CritChance);
    f("CritDamage", stats.CritDamage);
    f("Focus", stats.Focus);
    f("Resist", stats.Resist);
}

void Fields(auto& f, Either<AbilityEffect> auto& effect) {
    // Written even when it holds the zero value, which the plain form would leave out.
    f.WrittenIf(true, "Kind", effect.Kind);
    f("Target", effect.Target);
    f("Amount", effect.Amount);
    f.WrittenIf(effect.ShouldSerializeStatus(), "Status", effect.Status);
    f("Duration", effect.Duration);
    // Here the blank is 1, so a chance of 1 is left out, while a chance of 0 is both stored and
    // written.
    f("Chance", effect.Chance, 1.0f);
    f("RequiresAllies", effect.RequiresAllies);
    f("PerAlly", effect.PerAlly);
    f("When", effect.When);
    f("PerGrit", effect.PerGrit);
    f("OnKnockout", effect.OnKnockout);
    f("VsChallenged", effect.VsChallenged);
    f("PerHunger", effect.PerHunger);
    f("PerCombo", effect.PerCombo);
    f("RequiresCombo", effect.RequiresCombo);
}

void Fields(auto& f, Either<AbilityLevel> auto& level) {
    f.WrittenIf(true, "Effects", level.Effects);
}

void Fields(auto& f, Either<AbilityDefinition> auto& ability) {
    f("Name", ability.Name);
    f.WrittenIf(true, "Slot", ability.Slot);
    f.WrittenIf(true, "Targeting", ability.Targeting);
    f("Energy", ability.Energy);
    f("StartingEnergy", ability.StartingEnergy);
    f.WrittenIf(true, "Effects", ability.Effects);
    f("Look", ability.Look);
    f("Ranged", ability.Ranged);
    // The condition must exclude a null pointer, because the writer dereferences whatever it is
    // told to write. The same holds for Levels below.
    f.WrittenIf(ability.Awakened != nullptr, "Awakened", ability.Awakened);
    f.WrittenIf(ability.Levels.has_value(), "Levels", ability.Levels);
}

void Fields(auto& f, Either<CharacterDefinition> auto& fighter) {
    f("Id", fighter.Id);
    f("Name", fighter.Name);
    f.WrittenIf(true, "Race", fighter.Race);
    f.WrittenIf(true, "Lineage", fighter.Lineage);
    f("Faction", fighter.Faction);
    f("Stats", fighter.Stats);
    f("Growth", fighter.Growth);
    f("Grit", fighter.Grit);
    f("Hunger", fighter.Hunger);
    f("Combo", fighter.Combo);
    f("Duelist", fighter.Duelist);
    f("Release", fighter.Release);
    f("Giant", fighter.Giant);
    f.WrittenIf(true, "Abilities", fighter.Abilities);
}

void Fields(auto& f, Either<Roster> auto& roster) {
    f.WrittenIf(true, "Characters", roster.Characters);
    f.WrittenIf(true, "PlayerTeam", roster.PlayerTeam);
    f.WrittenIf(true, "EnemyTeam", roster.EnemyTeam);
}

// Fills a record by letting its Fields function ask for one key after another. Nested records and
// lists come back through Read, which picks its branch by the type of the field.
class RecordReader {
public:
    template <class T>
    static void Read(const JsonReader& in, T& value) {
        if constexpr (IsPlain<T>) {
            Json::Read(in, value);
        } else if constexpr (IsList<T>) {
            // Appends to what the list already holds, so the field has to be empty beforehand for
            // the result to match the file.
            for (const JsonNode& element : in.Elements())
                Read(JsonReader(element, in), value.emplace_back());
        } else {
            RecordReader reader(in);
            Fields(reader, value);
            // Only meaningful after Fields has asked for all its keys, since by then a member
            // still untaken is one that the record does not know.
            reader.members.CheckAllTaken();
        }
    }

    template <class T>
    static void Read(const JsonReader& in, std::optional<T>& value) {
        // Take filters out nulls before coming here, so an absent or null member leaves the
        // optional empty, while an empty list gives a present, empty value.
        Read(in, value.emplace());
    }

    template <class T>
    static void Read(const JsonReader& in, std::shared_ptr<const T>& value) {
        // The record is filled while it is still mutable and only then shared as const.
        const auto record = std::make_shared<T>();
        Read(in, *record);
        value = record;
    }

    template <class T>
    void operator()(std::string_view key, T& field, const T& blank = {}) {
        // Starts from blank, so an absent member, a null and the blank value itself all end the
        // same way: the field keeps what it was constructed with.
        T given = blank;
        Take(key, given);
        if (given != blank)
            field = std::move(given);
    }

    // The condition concerns writing alone and is ignored here; during reading it is worked out
    // from a record that is only partly filled.
    template <class T>
    void WrittenIf(bool, std::string_view key, T& field) {
        Take(key, field);
    }

private:
    explicit RecordReader(const JsonReader& object) : object(object), members(object) {}

    template <class T>
    void Take(std::string_view key, T& field) {
        // A null member is still taken, so it does not count as unknown afterwards.
        const JsonNode* member = members.Take(key);
        if (member && member->Kind != JsonNode::Type::Null)
            Read(JsonReader(*member, object), field);
    }

    // Held by reference, so the JsonReader must outlive this object. Read keeps to that by using
    // the RecordReader only within its own call.
    const JsonReader& object;
    JsonMembers members;
};

struct RecordWriter {
    JsonWriter& Out;

    template <class T>
    void Write(const T& value) {
        // Must precede the plain branch, which would also accept an enum; here enums are written
        // by name.
        if constexpr (std::is_enum_v<T>) {
            Out.Text(NameOf(value));
        } else if constexpr (IsPlain<T>) {
            Json::Write(Out, value);
        } else if constexpr (IsList<T>) {
            Out.BeginArray();
            for (const auto& element : value)
                Write(element);
            // The branch below catches optionals and shared pointers, and relies on WrittenIf
            // having kept empty ones away.
            Out.EndArray();
        } else if constexpr (requires { *value; }) {
            Write(*value);
        } else {
            Out.BeginObject();
            Fields(*this, value);
            Out.EndObject();
        }
    }

    template <class T>
    void operator()(std::string_view key, const T& field, const T& blank = {}) {
        // Compares whole values, so a nested record such as Stats is left out entirely when it
        // equals its default.
        WrittenIf(field != blank, key, field);
    }

    template <class T>
    void WrittenIf(bool written, std::string_view key, const T& field) {
        if (!written)
            return;
        Out.Key(key);
        Write(field);
    }
};

} // namespace

Roster Roster::Parse(std::string_view json) {
    const JsonNode root = JsonNode::Parse(json);
    // A lone null is refused here, because the rule that null means "not given" applies to
    // members, not to the whole file.
    if (root.Kind == JsonNode::Type::Null)
        throw FormatError("Roster data is empty.");
    Roster roster;
    RecordReader::Read(JsonReader(root, JsonRules::Strict), roster);
    roster.Validate();
    return roster;
}

std::string Roster::ToJson() const {
    JsonWriter out(JsonLayout::Indented);
    RecordWriter{out}.Write(*this);
    return out.Finish();
}

} // namespace Quenvarrith

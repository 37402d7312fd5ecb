// What the events tests share: finding runs and reading cards.
#pragma once

#include "battle/content/events.h"
#include "engine/core/strings.h"
#include "support/client/test_client.h"
#include "ui/shell/services/game_data.h"

#include <algorithm>
#include <stdexcept>

namespace Quenvarrith::Testing {

inline EventRun RunOf(EventKind kind) {
    for (const EventRun& run : GameData::EventsOn())
        if (run.Kind() == kind)
            return run;
    throw std::logic_error("No such run is on");
}

/// The texts inside the element, on one line.
inline std::string Line(const TestClient& client, const ElementRef& element) {
    std::string text = client.Text(element);
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

/// The run's card on the events list, or null.
inline ElementRef CardOf(const TestClient& client, const EventRun& run) {
    for (const ElementRef& card : client.FindAll(".events-card"))
        if (Line(client, card).starts_with(Strings::Upper(run.Name())))
            return card;
    return nullptr;
}

inline std::vector<std::string> Tags(const TestClient& client) {
    std::vector<std::string> tags;
    for (const ElementRef& tag : client.FindAll(".event-milestone-tag"))
        tags.push_back(Line(client, tag));
    return tags;
}

} // namespace Quenvarrith::Testing

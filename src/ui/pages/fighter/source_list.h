// A "where to find" list: each row names a source of something, and leads there.
#pragma once

#include "ui/kit/buttons.h"

namespace Quenvarrith {

class Campaign;
class GameApp;

class SourceList {
public:
    struct Source {
        std::string Icon;
        std::string Text;
        Ui::Action Go;
        bool Open = true;   ///< A source that is not open yet says so in place of its button.
        bool Today = false; ///< Stands out, because it has the thing just now.
    };

    /// Starts with `intro` and the heading.
    SourceList(GameApp& app, ElementRef intro);

    ElementRef Body() const { return list; }

    void Add(Source source);
    /// A source that sells on the spot.
    void AddSeller(std::string_view icon, std::string text, bool affordable, Ui::Action buy);
    /// The first few of a campaign's battles, beginning with those that can be played.
    void AddBattles(const Campaign& campaign, std::vector<int> missions,
                    const std::function<std::string(int mission)>& describe);

    // The sources that several things share.
    void AddChallenge(std::string icon, std::string text, bool today);
    void AddBlitzShop(std::string text, bool today);
    void AddShop(std::string text, bool inStock);
    void AddLoginCalendar(std::string text);

private:
    ElementRef AddRow(std::string_view icon, std::string text, ElementRef end);

    GameApp& app;
    ElementRef list;
};

} // namespace Quenvarrith

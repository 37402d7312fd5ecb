// The way back: the pages visited, each with the action that shows it again.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Quenvarrith {

class PageHistory {
public:
    static constexpr std::size_t HistoryLimit = 30;

    struct Entry {
        std::string Key;
        std::function<void()> Show;
    };

    /// Makes a page the current one. Returning to an earlier page cuts the history back, so it never holds a loop.
    void Visit(Entry page);
    /// Takes the current page's place and leaves the way back as it is.
    void Replace(Entry page) { current = std::move(page); }
    void StartOver(Entry page);
    /// Leaves no way back and no current page, as a start finds it.
    void Forget();

    /// Shows the previous page; false when there is none.
    bool ShowPrevious();
    void ShowCurrent() const;

private:
    std::vector<Entry> earlier;
    Entry current;
};

} // namespace Quenvarrith

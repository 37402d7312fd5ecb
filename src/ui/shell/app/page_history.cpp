#include "ui/shell/app/page_history.h"

#include <algorithm>

namespace Quenvarrith {

void PageHistory::Visit(Entry page) {
    if (current.Show && page.Key != current.Key) {
        // The latest visit of the key, since swapping fighters can leave one key twice.
        const auto visited =
            std::find_if(earlier.rbegin(), earlier.rend(), [&](const Entry& entry) { return entry.Key == page.Key; });
        if (visited != earlier.rend())
            earlier.erase(std::prev(visited.base()), earlier.end());
        else
            earlier.push_back(std::move(current));
        if (earlier.size() > HistoryLimit)
            earlier.erase(earlier.begin());
    }
    current = std::move(page);
}

void PageHistory::StartOver(Entry page) {
    earlier.clear();
    current = std::move(page);
}

void PageHistory::Forget() {
    earlier.clear();
    current = {};
}

bool PageHistory::ShowPrevious() {
    if (earlier.empty())
        return false;
    const Entry previous = std::move(earlier.back());
    earlier.pop_back();
    // With no current page, the visit that follows records nothing, even if it leads to another page than it once did.
    current = {};
    previous.Show();
    return true;
}

void PageHistory::ShowCurrent() const {
    // A copy, since showing the page replaces the entry.
    if (const auto show = current.Show)
        show();
}

} // namespace Quenvarrith

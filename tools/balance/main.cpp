// Prints the figures of docs/balance.md for a folder of content files.
#include "balance/bot.h"
#include "balance/simulation.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

namespace Quenvarrith::Balance {
namespace {

constexpr int CircleBattles = 2000;
constexpr int BattlesEach = 200;
// Caps both the list of hardest battles and the bot's list of losses.
constexpr std::size_t WorstShown = 12;
// The bot stops after this many days even if goals remain.
constexpr int MostDays = 365;

// Reads each content file whole as the loader asks for it by name: folder "data" and name "x" give
// data/x.json. A file that cannot be opened throws, which main reports.
std::unique_ptr<GameContent> Load(const std::string& folder) {
    const auto start = std::chrono::steady_clock::now();
    auto content = GameContent::Load([&](const std::string& name) {
        const std::string path = folder + "/" + name + ".json";
        std::ifstream file(path);
        if (!file)
            throw std::runtime_error("Cannot read " + path + ".");
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    });
    // The time covers reading the files as well as building the content.
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    fmt::print("Loaded in {:.1f} ms\n", taken.count());
    return content;
}

void Print(const NamedOdds& odds) {
    fmt::print("{:5.0f} % in {:3.0f} turns  {}\n", odds.WinPercent, odds.Turns, odds.Name);
}

void ReportCircle(const Roster& roster) {
    for (int level : {20, 40, 60}) {
        fmt::print("\nThe circle at level {}\n", level);
        for (const NamedOdds& odds : CircleOdds(roster, level, CircleBattles))
            Print(odds);
    }
}

// Needs at least one battle, for the front and back below.
void ReportBattles(const GameContent& content) {
    std::vector<NamedOdds> battles = BattleOdds(content, BattlesEach);
    fmt::print("\nThe hardest of {} battles\n", battles.size());
    // Takes the hardest from the front, so it relies on the order of BattleOdds and must run
    // before the sort by turns.
    for (std::size_t i = 0; i < std::min(WorstShown, battles.size()); ++i)
        Print(battles[i]);
    std::sort(battles.begin(), battles.end(), [](const Odds& a, const Odds& b) { return a.Turns < b.Turns; });
    // With an even count the median is the upper of the middle two: of 10 battles, the sixth
    // shortest.
    fmt::print("Turns: shortest {:.0f}, median {:.0f}, longest {:.0f}\n", battles.front().Turns,
               battles[battles.size() / 2].Turns, battles.back().Turns);
}

// The result becomes the exit code of the program.
bool ReportBot(const GameContent& content, int seed) {
    Bot bot(content, seed);
    while (!bot.Finished() && bot.Days() < MostDays)
        bot.PlayDay();
    fmt::print("\nThe bot {} after {} days\n", bot.Finished() ? "finished" : "gave up", bot.Days());
    for (const Bot::Milestone& milestone : bot.Milestones())
        fmt::print("  day {:3}  {}\n", milestone.Day, milestone.Name);

    std::vector<std::pair<std::string, int>> losses(bot.Losses().begin(), bot.Losses().end());
    // The stable sort keeps battles with equal losses in the order of the map.
    std::stable_sort(losses.begin(), losses.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    // The smaller of the two sizes is used, so this only ever shortens the list.
    losses.resize(std::min(WorstShown, losses.size()));
    fmt::print("\nIts most lost battles\n");
    for (const auto& [name, count] : losses)
        fmt::print("  {:3}  {}\n", count, name);
    return bot.Finished();
}

} // namespace
} // namespace Quenvarrith::Balance

// Exits with 0 when the bot finished, 1 when it gave up or something threw, and 2 when the folder
// is missing from the command line.
int main(int argc, char** argv) try {
    using namespace Quenvarrith::Balance;
    if (argc < 2) {
        fmt::print(stderr, "Usage: balance_report DATA_FOLDER [BOT_SEED]\n");
        return 2;
    }
    const auto content = Load(argv[1]);
    ReportCircle(content->Roster);
    ReportBattles(*content);
    // Without a seed the bot plays with 0. A seed that does not begin with a number makes stoi
    // throw, and that ends in the handler below.
    return ReportBot(*content, argc > 2 ? std::stoi(argv[2]) : 0) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}

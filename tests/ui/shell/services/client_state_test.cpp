/*
 * Checks how registered pieces of client state are cleared by scope. Forgetting a scope also
 * forgets the shorter-lived ones within it, steps the era of each scope it covers, and calls the
 * listeners after the clearing is done. A piece stays registered only as long as its object lives.
 */
#include "ui/shell/services/client_state.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Quenvarrith {
namespace {

using ClientState::Scope;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The callbacks capture nothing, so they report to this shared log, which is emptied before each
// Forget.
std::vector<std::string> heard;

TEST(ClientState, EachScopeForgetsTheShorterOnesTellsLastAndANewStartKeepsWhatIsStored) {
    struct Case {
        Scope Forgotten;
        std::vector<std::string> Heard;
        std::vector<int> EraSteps; ///< Of the progress, the account and the process.
    };
    // The last case lacks "stored": forgetting everything stands for a new start, which must leave
    // saved data in place.
    const Case cases[] = {
        {Scope::Progress, {"progress", "stored", "told"}, {1, 0, 0}},
        {Scope::Account, {"progress", "account", "stored", "told"}, {1, 1, 0}},
        {Scope::Everything, {"progress", "account", "process", "told"}, {1, 1, 1}},
    };
    {
        // Here rather than beside state of their own, so that they leave the register with the test.
        const ClientState::Piece ofTheProgress(
            Scope::Progress, [] { heard.push_back("progress"); }, [] { heard.push_back("told"); });
        const ClientState::Piece ofTheAccount(Scope::Account, [] { heard.push_back("account"); });
        const ClientState::Piece ofTheProcess(Scope::Everything, [] { heard.push_back("process"); });
        // Registered last, yet heard before "told", as listeners run only after the clearing.
        const ClientState::StoredPiece stored(Scope::Progress, [] { heard.push_back("stored"); });
        for (const Case& test : cases) {
            const std::vector<Scope> scopes = {Scope::Progress, Scope::Account, Scope::Everything};
            // Eras keep counting from case to case, so only the difference is compared.
            std::vector<int> before;
            for (const Scope scope : scopes)
                before.push_back(ClientState::Era(scope));
            heard.clear();
            ClientState::Forget(test.Forgotten);
            EXPECT_THAT(heard, ElementsAreArray(test.Heard)) << static_cast<int>(test.Forgotten);
            for (std::size_t i = 0; i < scopes.size(); ++i)
                EXPECT_EQ(ClientState::Era(scopes[i]) - before[i], test.EraSteps[i])
                    << static_cast<int>(test.Forgotten);
        }
    }
    heard.clear();
    ClientState::Forget(Scope::Everything);
    EXPECT_THAT(heard, IsEmpty()) << "Pieces that are gone have left the register.";
}

} // namespace
} // namespace Quenvarrith

#include "ui/shell/services/client_state.h"

#include <array>
#include <vector>

namespace Quenvarrith::ClientState {
namespace {

struct Joined {
    const void* Owner;
    Scope Lifetime;
    Piece::Action Forget;
    Piece::Action Tell;
    bool Stored = false;

    bool GoesWith(Scope scope) const { return Lifetime <= scope && !(Stored && scope == Scope::Everything); }
};

constexpr std::size_t ScopeCount = static_cast<std::size_t>(Scope::Everything) + 1;

/// Made on first use, since pieces join while the program starts, in no set order. Being made inside the first
/// piece's constructor, it outlives every piece.
std::vector<Joined>& Pieces() {
    static std::vector<Joined> pieces;
    return pieces;
}

void Leave(const void* owner) {
    std::erase_if(Pieces(), [owner](const Joined& piece) { return piece.Owner == owner; });
}

std::array<int, ScopeCount> eras{};
bool ending = false;

} // namespace

Piece::Piece(Scope scope, Action forget, Action tell) {
    Pieces().push_back({this, scope, forget, tell});
}

Piece::~Piece() {
    Leave(this);
}

StoredPiece::StoredPiece(Scope scope, Piece::Action forget) {
    Pieces().push_back({this, scope, forget, nullptr, true});
}

StoredPiece::~StoredPiece() {
    Leave(this);
}

void Forget(Scope scope) {
    for (std::size_t shorter = 0; shorter <= static_cast<std::size_t>(scope); ++shorter)
        ++eras[shorter];
    // A copy, since a piece that is told may forget again.
    const std::vector<Joined> pieces = Pieces();
    for (const Joined& piece : pieces)
        if (piece.GoesWith(scope))
            piece.Forget();
    for (const Joined& piece : pieces)
        if (piece.GoesWith(scope) && piece.Tell)
            piece.Tell();
}

int Era(Scope scope) {
    return eras[static_cast<std::size_t>(scope)];
}

void End() {
    ending = true;
    const std::vector<Joined> pieces = Pieces();
    for (const Joined& piece : pieces)
        if (piece.GoesWith(Scope::Everything))
            piece.Forget();
}

bool Ending() {
    return ending;
}

} // namespace Quenvarrith::ClientState

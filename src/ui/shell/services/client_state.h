// Every piece of the client's state that outlives a page, and the one way to forget it. Each piece joins where it is
// declared, saying how long it lives; what a start finds is what forgetting leaves.
#pragma once

namespace Quenvarrith::ClientState {

/// How long a piece lives. Forgetting a scope forgets the shorter ones with it.
enum class Scope {
    /// Belongs to the player's progress: forgotten when it starts over, and with the account.
    Progress,
    /// Belongs to the account: forgotten when the device leaves it or connects as another.
    Account,
    /// Lives for the process, such as the player's remembered choices, the server's address and the caches; it is
    /// forgotten only for a new start in the same process, as between tests.
    Everything,
};

/// Declared at namespace scope, beside the state that it forgets. It leaves the register when it is destroyed.
class Piece {
public:
    using Action = void (*)();

    /// `forget` puts the state back as a start finds it and tells no one. `tell` runs after every piece of the scope
    /// has been forgotten, to raise the events by which views redraw.
    Piece(Scope scope, Action forget, Action tell = nullptr);
    ~Piece();
    Piece(const Piece&) = delete;
    Piece& operator=(const Piece&) = delete;
};

/// Like a piece, for what the device stores rather than holds: a new start finds it as it was left, so only the
/// progress starting over or the account forgets it.
class StoredPiece {
public:
    StoredPiece(Scope scope, Piece::Action forget);
    ~StoredPiece();
    StoredPiece(const StoredPiece&) = delete;
    StoredPiece& operator=(const StoredPiece&) = delete;
};

void Forget(Scope scope);
/// How many times the scope has been forgotten, which tells an answer asked for before then from a current one.
int Era(Scope scope);

/// The program ends, once its application has gone: every piece drops what it holds, such as requests still waiting,
/// before the statics that they would call back into are destroyed in no order of ours. Nobody is told.
void End();
/// From the end on, what is dropped calls nothing back.
bool Ending();

} // namespace Quenvarrith::ClientState

/*
 * Drives coroutines by stepping the frame loop by hand and reads their progress from the marks
 * they add to a shared trace. A runner owns the routines started on it, so resetting it ends them.
 * The tests cover the order of resumption, game and real time, sleeping, destruction in the middle
 * of a routine, and exceptions.
 */
#include "engine/core/routine.h"

#include "engine/core/frame_loop.h"
#include "engine/core/time.h"
#include "support/engine/captured_log.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Quenvarrith {
namespace {

class RoutineTest : public testing::Test {
protected:
    // The time scale is global and would otherwise carry over into later tests.
    ~RoutineTest() override { Time::SetScale(1); }

    Routine After(Wait wait, char mark) {
        co_await wait;
        trace += mark;
    }

    Routine Now(char mark) {
        trace += mark;
        co_return;
    }

    Routine Sequence() {
        co_await Now('a');
        co_await After(Wait::Frame(), 'b');
        trace += 'c';
    }

    // The parameter is never used; it lives in the coroutine's frame, so its reference count shows
    // when that frame is destroyed.
    Routine Holding(std::shared_ptr<int>) { co_await After(Wait::Frame(), '!'); }

    // Destroys the runner that is resuming it. Its frame must last until it finishes, since the
    // mark is added after the reset.
    Routine DropRunner() {
        co_await Wait::Frame();
        runner.reset();
        trace += 'd';
    }

    Routine DropRunnerInside() {
        co_await DropRunner();
        trace += '!';
    }

    static Routine Throw() {
        co_await Wait::Frame();
        throw std::runtime_error("out of ink");
    }

    Routine ThrowInside() {
        co_await Throw();
        trace += '!';
    }

    std::string trace;
    // Declared after the trace and so destroyed before it, while the routines can still reach the
    // text.
    std::unique_ptr<RoutineRunner> runner = std::make_unique<RoutineRunner>();
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndResumesCallersInTheSameFrame) {
    const RoutineHandle handle = runner->Start(Sequence());
    runner->Start(After(Wait::For(handle), 'e'));
    EXPECT_EQ(trace, "a");
    // One step carries the whole chain: b ends the inner routine, its caller goes on with c, and
    // the one waiting for the handle adds e.
    FrameLoop::Step(0.01);
    EXPECT_EQ(trace, "abce");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, AWaitBegunDuringAFrameOutlastsThatFrame) {
    Subscription update = FrameLoop::On(FrameLoop::Phase::Update, [&] { runner->Start(After(Wait::Frame(), 'a')); });
    FrameLoop::Step(0.01);
    // Without this, the second step would start another routine.
    update.Reset();
    EXPECT_EQ(trace, "");
    FrameLoop::Step(0.01);
    EXPECT_EQ(trace, "a");
}

TEST_F(RoutineTest, OnlyGameSecondsFollowTheTimeScale) {
    runner->Start(After(Wait::Seconds(0.3), 'g'));
    runner->Start(After(Wait::RealSeconds(0.3), 'r'));
    Time::SetScale(0);
    // Two steps make 0.4 real seconds, enough for r, but no game time at scale 0. At scale 2 a
    // single step then gives 0.4 game seconds.
    FrameLoop::Step(0.2);
    FrameLoop::Step(0.2);
    EXPECT_EQ(trace, "r");
    Time::SetScale(2);
    FrameLoop::Step(0.2);
    EXPECT_EQ(trace, "rg");
}

TEST_F(RoutineTest, TheLoopMaySleepThroughARealWait) {
    runner->Start(After(Wait::RealSeconds(4), 'r'));
    FrameLoop::Step(1);
    EXPECT_NEAR(FrameLoop::NextWake(), 3, 1e-6);
    FrameLoop::Step(3.5);
    // No wait is left, so the loop has no time to wake for.
    EXPECT_TRUE(std::isinf(FrameLoop::NextWake()));
}

TEST_F(RoutineTest, StopsWithItsOwnerAndReleasesWhatItHolds) {
    const auto held = std::make_shared<int>();
    runner->Start(Holding(held));
    runner.reset();
    EXPECT_EQ(held.use_count(), 1);
    FrameLoop::Step(0.01);
    EXPECT_EQ(trace, "");
}

TEST_F(RoutineTest, MayDestroyItsOwnerAndThenGoesNoFurther) {
    // The caller awaiting DropRunner is not resumed, and the second routine, due in the same
    // frame, goes with the runner.
    runner->Start(DropRunnerInside());
    runner->Start(After(Wait::Frame(), '!'));
    FrameLoop::Step(0.01);
    FrameLoop::Step(0.01);
    EXPECT_EQ(trace, "d");
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeChainAndIsLogged) {
    const Testing::CapturedLog log;
    const RoutineHandle handle = runner->Start(ThrowInside());
    FrameLoop::Step(0.01);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(trace, "");
    EXPECT_THAT(log.Text(), testing::HasSubstr("out of ink"));
}

} // namespace
} // namespace Quenvarrith

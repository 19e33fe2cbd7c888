#include "framework/core/CoDelegator.h"
#include "framework/core/Subscriptions.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace lapfield {
namespace {

using CoreTest = EngineTest;

constexpr SendType MESSAGE = SendType::GoldChange;

struct Receiver : Tracked {
    Receiver(std::string& journal, char letter) : calls(journal), name(letter) {}

    void Hear() {
        calls += name;
        if (then)
            then();
    }
    void HearText(int count, const std::string& text) { calls += text + std::to_string(count); }

    std::string& calls;
    char name;
    std::function<void()> then;
};

TEST_F(CoreTest, HandlersRunOnceEachInTheOrderTheyRegistered) {
    std::string calls;
    Receiver a(calls, 'a');
    Receiver b(calls, 'b');
    for (Receiver* receiver : {&b, &a, &b})
        Send::RegisterMsg(MESSAGE, {receiver, &Receiver::Hear});
    Send::SendMsg(MESSAGE);
    Send::SendMsg(SendType::DiamondChange);
    EXPECT_EQ(std::exchange(calls, ""), "ba");

    Send::UnregisterMsg(MESSAGE, {&b, &Receiver::Hear});
    Send::RegisterMsg(MESSAGE, {&b, &Receiver::Hear});
    Send::SendMsg(MESSAGE);
    EXPECT_EQ(calls, "ab");
}

TEST_F(CoreTest, ChangesDuringAPostCountFromTheNextOneButTheDeadAreNeverCalled) {
    std::string calls;
    Receiver a(calls, 'a');
    Receiver leaving(calls, 'l');
    Receiver joining(calls, 'j');
    auto dying = std::make_unique<Receiver>(calls, 'd');
    for (Receiver* receiver : {&a, &leaving, dying.get()})
        Send::RegisterMsg(MESSAGE, {receiver, &Receiver::Hear});
    a.then = [&] {
        Send::UnregisterMsg(MESSAGE, {&leaving, &Receiver::Hear});
        Send::RegisterMsg(MESSAGE, {&joining, &Receiver::Hear});
        dying.reset();
    };
    Send::SendMsg(MESSAGE);
    Send::SendMsg(MESSAGE);
    EXPECT_EQ(calls, "alaj");
}

TEST_F(CoreTest, AHandlerWithOtherArgumentsIsReportedAndTheRestStillRun) {
    std::string calls;
    Receiver a(calls, 'a');
    Subscriptions subscriptions;
    subscriptions.Listen(MESSAGE, {&a, &Receiver::HearText});
    subscriptions.Listen(MESSAGE, {&a, &Receiver::Hear});
    Send::SendMsg(MESSAGE, 7, std::string("x"));
    Send::SendMsg(MESSAGE, 7.0f, std::string("x"));
    Send::SendMsg(MESSAGE, 7);
    subscriptions.Clear();
    Send::SendMsg(MESSAGE);
    EXPECT_EQ(calls, "x7aaa");
    EXPECT_EQ(log.TakeErrors().size(), 2U);
}

TEST_F(CoreTest, ARestartGivesFreshSingletons) {
    struct Counter : Singleton<Counter> {
        int count = 0;
    };
    ++Counter::Instance().count;
    EXPECT_EQ(Counter::Instance().count, 1);
    Restart();
    EXPECT_EQ(Counter::Instance().count, 0);
}

TEST_F(CoreTest, ASingletonComponentIsMadeOnDemandAndASecondOneDestroysItsObject) {
    Object& first = CoDelegator::Instance().Owner();
    EXPECT_EQ(first.Name(), "CoDelegator");
    const Handle<Object> second = &Object::Create("second");
    second->Add<CoDelegator>();
    EXPECT_FALSE(second);
    EXPECT_EQ(&CoDelegator::Instance().Owner(), &first);
    EXPECT_EQ(log.Count("has instance destory CoDelegator"), 1);
}

} // namespace
} // namespace lapfield

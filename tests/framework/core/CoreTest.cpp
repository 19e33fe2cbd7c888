/*
 * Checks the message system and the singletons that the game code builds on. Receivers register a
 * method for a message type, Send calls them in turn, and each call leaves its mark in a string
 * whose order the tests compare. What a handler may take and a sender may pass is settled at
 * compile time, so those rules are checked with static_assert. The singleton tests cover a restart
 * and a second instance.
 */
#include "framework/core/CoDelegator.h"
#include "framework/core/Subscriptions.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace lapfield {
namespace {

using CoreTest = EngineTest;

constexpr SendType MESSAGE = SendType::GoldChange;
constexpr SendType TEXT_MESSAGE = SendType::RefitInfoChange; // An int, then a text.

// The journal is a reference to the test's own string, so what a receiver wrote can still be read
// after it is destroyed.
struct Receiver : Tracked {
    Receiver(std::string& journal, char letter) : calls(journal), name(letter) {}

    void Hear() {
        // The letter is written before the extra action runs, so the journal shows the order of
        // the calls even if that action changes the registrations.
        calls += name;
        if (then)
            then();
    }
    void HearText(int count, const std::string& text) { calls += text + std::to_string(count); }
    void HearCount(int count) { calls += std::to_string(count); }

    std::string& calls;
    char name;
    std::function<void()> then;
};

TEST_F(CoreTest, HandlersRunOnceEachInTheOrderTheyRegistered) {
    std::string calls;
    Receiver a(calls, 'a');
    Receiver b(calls, 'b');
    // The second registration of b is ignored and does not move it behind a.
    for (Receiver* receiver : {&b, &a, &b})
        Send::RegisterMsg<MESSAGE>({receiver, &Receiver::Hear});
    Send::SendMsg<MESSAGE>();
    Send::SendMsg<SendType::DiamondChange>();
    EXPECT_EQ(std::exchange(calls, ""), "ba");

    // The callback is built anew here, so it is matched by receiver and method. Registering again
    // afterwards puts b at the end.
    Send::UnregisterMsg<MESSAGE>({&b, &Receiver::Hear});
    Send::RegisterMsg<MESSAGE>({&b, &Receiver::Hear});
    Send::SendMsg<MESSAGE>();
    EXPECT_EQ(calls, "ab");
}

TEST_F(CoreTest, ChangesDuringAPostCountFromTheNextOneButTheDeadAreNeverCalled) {
    std::string calls;
    Receiver a(calls, 'a');
    Receiver leaving(calls, 'l');
    Receiver joining(calls, 'j');
    auto dying = std::make_unique<Receiver>(calls, 'd');
    for (Receiver* receiver : {&a, &leaving, dying.get()})
        Send::RegisterMsg<MESSAGE>({receiver, &Receiver::Hear});
    // This runs in both posts. The second time it finds leaving gone, joining registered and dying
    // empty, and must change nothing.
    a.then = [&] {
        Send::UnregisterMsg<MESSAGE>({&leaving, &Receiver::Hear});
        Send::RegisterMsg<MESSAGE>({&joining, &Receiver::Hear});
        dying.reset();
    };
    Send::SendMsg<MESSAGE>();
    Send::SendMsg<MESSAGE>();
    // The first post gives "al": leaving is still called, joining not yet, and the destroyed
    // receiver is skipped. The second gives "aj".
    EXPECT_EQ(calls, "alaj");
}

TEST_F(CoreTest, AHandlerTakesTheLeadingArgumentsItNames) {
    std::string calls;
    Receiver a(calls, 'a');
    Subscriptions subscriptions;
    subscriptions.Listen<TEXT_MESSAGE>({&a, &Receiver::HearText});
    subscriptions.Listen<TEXT_MESSAGE>({&a, &Receiver::HearCount});
    subscriptions.Listen<TEXT_MESSAGE>({&a, &Receiver::Hear});
    Send::SendMsg<TEXT_MESSAGE>(7, "x");
    subscriptions.Clear();
    Send::SendMsg<TEXT_MESSAGE>(8, "y");
    // The three handlers take both arguments, the first one and none, giving "x7", "7" and "a".
    // Nothing of the second message appears, as Clear removed all three.
    EXPECT_EQ(calls, "x77a");
}

// A message's declared arguments decide what compiles: a handler takes leading ones with exactly their types, and a
// sender passes all of them, converting only where nothing is lost.
template <SendType Type, class Method>
constexpr bool HANDLES = std::is_constructible_v<CallBackOf<Type>, Receiver*, Method>;

// Asks whether the call would compile without making it, so a forbidden call gives false instead
// of an error.
template <SendType Type, class... Given>
constexpr bool SENDS = requires(Given... given) {
    Send::SendMsg<Type>(given...);
};

static_assert(HANDLES<TEXT_MESSAGE, decltype(&Receiver::HearText)> && HANDLES<TEXT_MESSAGE, decltype(&Receiver::Hear)>);
// A float parameter is refused although an int would convert to it.
static_assert(!HANDLES<TEXT_MESSAGE, void (Receiver::*)(float)>);
// A handler may not take a reference through which it could change the argument.
static_assert(!HANDLES<TEXT_MESSAGE, void (Receiver::*)(int&)>);
// The text is the second argument, and a handler cannot skip the int in front of it.
static_assert(!HANDLES<TEXT_MESSAGE, void (Receiver::*)(const std::string&)>);
static_assert(!HANDLES<MESSAGE, decltype(&Receiver::HearCount)>);
// A short fits into an int and a string can be made from a literal, so neither loses anything.
static_assert(SENDS<TEXT_MESSAGE, short, const char*> && SENDS<MESSAGE>);
// These fail for a double that could lose its fraction, for a missing text, and for an argument
// the message does not have.
static_assert(!SENDS<TEXT_MESSAGE, double, std::string> && !SENDS<TEXT_MESSAGE, int> && !SENDS<MESSAGE, int>);

// A message chosen at run time is named with the arguments it carries.
template <class Key, SendType Type>
constexpr bool NAMES = requires {
    Key::template Of<Type>();
};

// The full list is required here: unlike a handler, a key may not name just the leading arguments.
static_assert(NAMES<Message<int, std::string>, TEXT_MESSAGE> && !NAMES<Message<int>, TEXT_MESSAGE>);

TEST_F(CoreTest, ARestartGivesFreshSingletons) {
    struct Counter : Singleton<Counter> {
        int count = 0;
    };
    ++Counter::Instance().count;
    EXPECT_EQ(Counter::Instance().count, 1);
    // The instance made before the restart is dropped, and the next call to Instance makes a new
    // one that counts from 0.
    Restart();
    EXPECT_EQ(Counter::Instance().count, 0);
}

TEST_F(CoreTest, ASingletonComponentIsMadeOnDemandAndASecondOneDestroysItsObject) {
    // Nothing has added the component before, so this call creates it along with an object named
    // after it.
    Object& first = CoDelegator::Instance().Owner();
    EXPECT_EQ(first.Name(), "CoDelegator");
    const Handle<Object> second = &Object::Create("second");
    second->Add<CoDelegator>();
    // The whole object goes, not just the extra component, and it does so without a step in
    // between. The handle notices, where a plain pointer would dangle.
    EXPECT_FALSE(second);
    EXPECT_EQ(&CoDelegator::Instance().Owner(), &first);
    EXPECT_EQ(log.Count("has instance destory CoDelegator"), 1);
}

} // namespace
} // namespace lapfield

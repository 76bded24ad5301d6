// A client that a test works through the driver's commands, be it a program of its own or part of the test.
// A step that does not get where it should throws, which ends the test.
#pragma once

#include "Tests/Support/WidgetTree.h"

#include <functional>

class SteeredClient {
public:
    virtual ~SteeredClient() = default;

    /// The driver's answer as it stands.
    virtual std::string answer(const std::string& command) = 0;
    /// The value of an answer that is "ok". Throws for any other.
    std::string run(const std::string& command);

    bool shows(const std::string& name) { return answer("wait " + name + " 0") == "ok"; }
    std::string text(const std::string& name) { return run("text " + name); }
    WidgetTree tree(const std::string& name = {}) { return WidgetTree::parse(run("tree " + name)); }

    /// Runs frames in real time, as `wait` does, until the condition holds. False when the game time runs out first.
    bool runUntil(const std::function<bool()>& condition, float seconds = 30);
    /// Whether the widget shows that text, or soon does.
    bool comesToRead(const std::string& name, const std::string& expected);

    // The way through the lobby

    /// From the login screen, until the plaza has said whether the user still holds a seat somewhere.
    void signIn();
    /// From home to the Brel table. The numbers are those of the create panel's buttons.
    void createRoom(int playCountButton = 0, int ruleButton = 0);
    /// From home, up to the last digit. The caller waits for the table, or for the refusal.
    void joinRoom(const std::string& number);

protected:
    virtual std::vector<std::string> clientLog() const = 0;

private:
    [[noreturn]] void fail(const std::string& what) const;
};

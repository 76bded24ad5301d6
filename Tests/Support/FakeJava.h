// A Java side that has every method, notes each call and answers none.
#pragma once

#include "Engine/Java/JavaSide.h"

class FakeJava : public engine::JavaSide {
public:
    engine::JavaMethod findStaticMethod(const std::string&, const std::string& name, const std::string&) override {
        return [this, name](const engine::JavaArguments& arguments) {
            std::string call = name;
            for (const auto& argument : arguments) {
                const auto* text = std::get_if<std::string>(&argument);
                call += ' ' + (text ? '"' + *text + '"' : std::to_string(std::get<int>(argument)));
            }
            calls.push_back(call);
            return result;
        };
    }

    std::vector<std::string> calls; ///< Such as: ShareTextWX "hello" 0
    std::string result;             ///< What every method returns.
};

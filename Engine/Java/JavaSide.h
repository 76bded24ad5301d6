// The application's Java side, as far as native code needs it: find a static method, call it.
// A Java virtual machine stands behind it on a device, the host program on the desktop.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// Texts are UTF-8.
using JavaArguments = std::vector<std::variant<std::string, int>>;

/// Blocks until the method returns. The result is the returned string; empty for null and for a method without one.
using JavaMethod = std::function<std::string(const JavaArguments& arguments)>;

class JavaSide {
public:
    JavaSide(const JavaSide&) = delete;
    JavaSide& operator=(const JavaSide&) = delete;
    virtual ~JavaSide();

    /// The one made last, for as long as it exists; else null.
    static JavaSide* current();

    /// Empty when there is no such method. The names are written as for JNI: "java/lang/System", "exit", "(I)V".
    virtual JavaMethod findStaticMethod(const std::string& classPath, const std::string& name,
                                        const std::string& signature) = 0;

protected:
    JavaSide();
};

} // namespace engine

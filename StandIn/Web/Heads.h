// The head images of the stand-in's people. They are drawn with the other resources and served as WeChat serves its
// own.
#pragma once

#include "StandIn/Web/HttpsServer.h"

namespace standin {

enum class Sex { Man, Woman };

/// The path of one of the heads of that sex. Any number picks one, and neighbouring numbers pick different ones.
std::string headPath(Sex sex, unsigned number);

/// Answers 404 for a path that is no head's.
WebReply serveHead(const WebRequest& request);

} // namespace standin

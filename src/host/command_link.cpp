#include "host/command_link.h"

#include "host/http/encodings.h"
#include "text/join.h"

namespace xinghe {
namespace {

// The scheme and host of the QQ client's in-app commands. It could not be checked against a client.
constexpr std::string_view kCommandLinkPrefix = "mqqapi://aio";

std::string BuildLink(std::string_view label, std::string_view command, std::string_view enter) {
  return Join("[", label, "] (", kCommandLinkPrefix,
              "/inlinecmd?command=", UrlEncodeText(command, {.to_utf8 = true}),
              "&reply=false&enter=", enter, ")");
}

}  // namespace

std::string BuildCommandLink(std::string_view label, std::string_view command) {
  return BuildLink(label, command, "false");
}

std::string BuildCommandLinkEnter(std::string_view label, std::string_view command) {
  return BuildLink(label, command, "true");
}

}  // namespace xinghe

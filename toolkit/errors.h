#pragma once
// Errors that commands do not handle themselves. They travel up to the
// window procedure, where the application shows them in its error box.
#include <exception>
#include <string>

namespace tk {

class Error : public std::exception {
  public:
    explicit Error(std::wstring message);
    const std::wstring& Message() const { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

  private:
    std::wstring message_;
    std::string utf8_;
};

// The system's text for a Windows error code, without the trailing line end.
std::wstring SystemErrorText(unsigned long code);

// An input/output error carrying the system's text for `code`.
[[noreturn]] void ThrowIoError(unsigned long code);

} // namespace tk

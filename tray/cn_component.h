#pragma once
// Base of the program's own components: a described, non-copyable object
// owned by the window it serves.
#include <string>
#include <utility>

namespace qf {

class TCnComponent {
  public:
    TCnComponent() = default;
    TCnComponent(const TCnComponent&) = delete;
    TCnComponent& operator=(const TCnComponent&) = delete;
    virtual ~TCnComponent() = default;

    // What the component is for, in a word or two; shown by tools, never used.
    const std::wstring& Comment() const { return comment_; }
    void SetComment(std::wstring comment) { comment_ = std::move(comment); }

  private:
    std::wstring comment_;
};

} // namespace qf

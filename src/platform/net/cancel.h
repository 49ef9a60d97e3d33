#pragma once

#include <memory>

namespace cs::net {

/// Tells a task that its caller no longer wants the answer. A default token is never cancelled.
class CancelToken {
public:
    CancelToken() = default;
    bool cancelled() const { return flag_ && *flag_; }

private:
    friend class CancelSource;
    explicit CancelToken(std::shared_ptr<const bool> flag) : flag_(std::move(flag)) {}

    std::shared_ptr<const bool> flag_;
};

class CancelSource {
public:
    CancelToken token() const { return CancelToken(flag_); }
    void cancel() { *flag_ = true; }

private:
    std::shared_ptr<bool> flag_ = std::make_shared<bool>(false);
};

}  // namespace cs::net

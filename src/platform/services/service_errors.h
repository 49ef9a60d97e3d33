#pragma once

#include <stdexcept>

namespace cs {

/// A failure of the player identity, accounts or cloud service.
class ServiceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The server does not know or accept the player's credentials.
class AuthenticationError : public ServiceError {
public:
    using ServiceError::ServiceError;
};

/// No server, no answer, a refusal for another reason, or an answer that makes no sense.
class RequestFailedError : public ServiceError {
public:
    using ServiceError::ServiceError;
};

}  // namespace cs

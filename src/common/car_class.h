#pragma once

namespace cs {

/// The class in which a model is sold and races as a rival, from the humblest up.
enum class CarClass { D, C, B, A, S };

inline constexpr CarClass carClasses[] = {CarClass::D, CarClass::C, CarClass::B, CarClass::A, CarClass::S};

constexpr char letterOf(CarClass carClass) {
    return "DCBAS"[static_cast<int>(carClass)];
}

}  // namespace cs

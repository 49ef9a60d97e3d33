#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace cs {

/// The list type of component fields. An index outside it fails the running callback, not the game.
template <class T>
class List : public std::vector<T> {
public:
    using std::vector<T>::vector;

    int count() const { return static_cast<int>(this->size()); }
    bool has(int index) const { return index >= 0 && index < count(); }

    decltype(auto) operator[](int index) { return std::vector<T>::operator[](checked(index)); }
    decltype(auto) operator[](int index) const { return std::vector<T>::operator[](checked(index)); }

private:
    std::size_t checked(int index) const {
        if (has(index)) return static_cast<std::size_t>(index);
        throw std::out_of_range("index " + std::to_string(index) + " is outside a list of " +
                                std::to_string(count()));
    }
};

}  // namespace cs

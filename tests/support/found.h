#pragma once
// Found: what a test looked up, or a failure of that test alone when it is not
// there: the exception is reported by GoogleTest as the test's failure, where a
// dereferenced null would bring down the whole test binary.
#include <stdexcept>
#include <string>

namespace testing_support {

template <class T>
T& Found(T* p, const std::string& what) {
    if (!p) throw std::runtime_error("not found: " + what);
    return *p;
}

}  // namespace testing_support

#pragma once

#include <memory>
#include <vector>

// A data asset listing data assets of one kind; each concrete database holds its own list.
template <typename T>
class GenericDatabase {
public:
    virtual ~GenericDatabase() = default;
    virtual const std::vector<std::shared_ptr<T>>& Datas() const = 0;
};

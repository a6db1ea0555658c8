#pragma once

// Marks the data assets a database may list.
class IDatabaseStorable {
public:
    virtual ~IDatabaseStorable() = default;
};

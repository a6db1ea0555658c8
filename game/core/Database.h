#pragma once

#include <memory>

#include "game/core/DatabaseCollection.h"
#include "game/core/Singleton.h"

// The scene's way to the data assets; its collection is set when the scene is built.
class Database : public Singleton<Database> {
public:
    const std::shared_ptr<::DatabaseCollection>& DatabaseCollection() const { return databaseCollection; }

    std::shared_ptr<::DatabaseCollection> databaseCollection;

protected:
    void Setup() override {}
};

#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Shader;

// Shader variants to build up front, so that no first draw stalls on a compile.
class ShaderCollection {
public:
    struct Variant {
        std::shared_ptr<Shader> shader;
        std::vector<std::string> keywords;
    };

    void Add(std::shared_ptr<Shader> shader, std::vector<std::string> keywords = {});
    int variantCount() const { return static_cast<int>(variants_.size()); }

    // Builds every pass of every variant on the installed backend, logging each; a variant
    // that fails is logged with its shader's name and the rest go on. Returns how many built.
    int WarmUp();
    bool isWarmedUp() const { return warmedUp_; }

private:
    std::vector<Variant> variants_;
    bool warmedUp_ = false;
};

} // namespace engine

#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

// Wrapping foil: a glossy toon material with a printed pattern drawn in code, banded light (the
// crinkled sheet catches it in steps) and a bright rim; and the paler bare inside of the foil.
class FoilLook {
public:
    enum class Pattern { Stripes, Stars, Dots, Zigzag, Checks, Hearts };

    // `repeats` prints of the pattern across the texture each way; `ink` on `field`. Drawn once
    // for each distinct call and shared (nothing draws on a print afterwards); safe from any
    // thread, so prints can be drawn ahead.
    static std::shared_ptr<engine::Texture2D> PatternTexture(const std::string& name, Pattern pattern, engine::Color field,
                                                             engine::Color ink, int repeats = 3);
    // The print Printed lays on its material; drawing it ahead spares Printed the time.
    static std::shared_ptr<engine::Texture2D> Print(const std::string& name, Pattern pattern, engine::Color field,
                                                    engine::Color ink);
    static std::shared_ptr<engine::Material> Printed(const std::string& name, Pattern pattern, engine::Color field,
                                                     engine::Color ink, engine::Color rim);
    // The back of the foil: bare silver, softer and paler than any print.
    static std::shared_ptr<engine::Material> Inside(const std::string& name);

private:
    static std::shared_ptr<engine::Texture2D> Draw(const std::string& name, Pattern pattern, engine::Color field,
                                                   engine::Color ink, int repeats);
};

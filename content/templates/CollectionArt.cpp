/*
 * Holds the table that ties each set's name to its colours and its toys, built on the first call
 * and shared by reference from then on.
 */
#include "content/templates/CollectionArt.h"

#include "content/templates/toys/BlockToys.h"
#include "content/templates/toys/ChristmasToys.h"
#include "content/templates/toys/HalloweenToys.h"
#include "content/templates/toys/HeroToys.h"
#include "content/templates/toys/HipsterToys.h"
#include "content/templates/toys/MageToys.h"

using engine::Color;

// Callers may keep references to the rows, as the template builders do, because the table is never
// changed or rebuilt while the program runs.
const std::vector<SetArt>& CollectionArt::Sets() {
    // The name is a key, not just a label: it forms template names such as "Egg_Heroes" and picks
    // the egg's print, where an unlisted name falls back to dots.
    static const std::vector<SetArt> sets{
        {"Heroes", Color(1.0f, 0.50f, 0.52f, 1), Color(0.45f, 0.62f, 1.0f, 1), Color(1.0f, 0.84f, 0.36f, 1), HeroToys::Toys()},
        {"Mages", Color(0.62f, 0.50f, 0.95f, 1), Color(0.40f, 0.48f, 0.88f, 1), Color(1.0f, 0.86f, 0.45f, 1), MageToys::Toys()},
        {"Christmas", Color(0.98f, 0.45f, 0.47f, 1), Color(0.45f, 0.82f, 0.55f, 1), Color(0.92f, 0.94f, 1.0f, 1), ChristmasToys::Toys()},
        {"Halloween", Color(1.0f, 0.64f, 0.32f, 1), Color(0.58f, 0.45f, 0.80f, 1), Color(0.60f, 0.95f, 0.55f, 1), HalloweenToys::Toys()},
        {"Blocks", Color(1.0f, 0.85f, 0.38f, 1), Color(0.42f, 0.80f, 0.92f, 1), Color(1.0f, 0.55f, 0.62f, 1), BlockToys::Toys()},
        {"Hipsters", Color(0.55f, 0.88f, 0.78f, 1), Color(1.0f, 0.70f, 0.78f, 1), Color(0.85f, 0.88f, 0.95f, 1), HipsterToys::Toys()},
    };
    return sets;
}

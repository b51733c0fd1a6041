/*
 * Builds the dialog through the engine's factory from a title and size.
 */
#include "general/music/GameContentDialog.h"

GameContentDialog* GameContentDialog::create(std::string_view title, engine::Size size) {
    return engine::create<GameContentDialog>(title, size);
}

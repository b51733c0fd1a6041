/*
 * Builds a looping formation picture whose opacity starts at 200, where each three-second fade
 * cycle also ends, so the loop repeats without a jump.
 */
#include "battle/record/MatrixPicture.h"

#include "battle/record/FightRecord.h"
#include "engine/actions/Actions.h"

engine::Sprite* createPulsingMatrix(int formationIndex) {
    std::string file = matrixPicture(formationIndex);
    if (file.empty()) return nullptr;
    engine::Sprite* picture = engine::Sprite::create(file);
    picture->setOpacity(200);
    picture->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(1.5f, 100), engine::FadeTo::create(1.5f, 200))));
    return picture;
}

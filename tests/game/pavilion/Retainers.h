// Retainer records for the pavilion's tests, written as the server writes a general.
#pragma once

#include <string_view>

#include "sandbox/Body.h"

namespace game::test {

struct Retainer {
    long long id = 0;
    std::string_view name;
    int quality = 3;
    int stars = 2;  // written as stars × 10
    int price = 1000;
    int force = 100, inner = 80, spirit = 60;           // the pavilion's figures
    int forceNow = 110, innerNow = 85, spiritNow = 65;  // the reputation figures
    int aptitude = 70;
    int forceCompare = 90, innerCompare = 90, spiritCompare = 90, aptitudeCompare = 60;
};

inline sandbox::Body& putRetainer(sandbox::Body& b, const Retainer& r) {
    b.i64(r.id).str(r.name).str("head").i32(20).i32(3000).str("武者").i32(r.quality).i32(r.aptitude);
    b.i32(r.stars * 10).i32(500).i32(700).str("横扫").str("伤害一排");
    for (int v : {2, 3, r.force, 0, 0, r.inner, 0, 0, r.spirit, 0, 0, 0, r.price, 0, 0}) b.i32(v);
    b.boolean(false).boolean(false).i32(0).boolean(false).i32(0).i32(0).i32(0).i64(0);
    for (int v : {0, 0, r.forceNow, r.innerNow, r.spiritNow, 0}) b.i32(v);
    b.boolean(false).i32(r.spiritCompare).i32(r.innerCompare).i32(r.forceCompare).i32(r.aptitudeCompare);
    return b.str("").str("");
}

}  // namespace game::test

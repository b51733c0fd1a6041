// Sample bodies of every shared record, each value distinct so that a field read from the wrong
// place shows.
#pragma once

#include "WireBody.h"

// The order and width of the calls are the record's layout, so a value cannot be moved or change
// type without changing what a reader finds. The default percent of 250 stands for 2.50%.
inline WireBody stoneBody(int id, std::string_view name, float percent = 250) {
    return WireBody()
        .i32(id)
        .str(name)
        .i32(3)
        .i32(31)
        .b(true)
        .str("gem_red")
        .str("红色宝石")
        .i32(12)
        .str("普攻")
        .i32(7)
        .i32(88)
        .f32(percent);
}

// The count is taken from the vector and written ahead of the stones, so the two cannot disagree.
// The text after the stones shows whether a reader consumed exactly that many.
inline WireBody holeBody(int id, const std::vector<WireBody>& stones) {
    WireBody body;
    body.i32(id).i32(2).i32(static_cast<int>(stones.size()));
    for (const WireBody& stone : stones) body.body(stone);
    return body.str("无可镶嵌宝石");
}

// The value is a float even for whole amounts such as 12.
inline WireBody additionBody(int type, std::string_view name, float value) {
    return WireBody().i32(type).str(name).f32(value);
}

// Each byte of the id differs, so a swapped byte order or a lost half shows. The counts are
// written by hand: 2 before the holes, 1 before the addition and 1 before the closing pair of type
// and value. Adding an element means raising the count in front of it.
inline WireBody storeItemBody() {
    return WireBody()
        .i64(0x0102030405060708LL)
        .i32(1001)
        .i32(23)
        .str("青锋剑")
        .i32(4)
        .i32(100)
        .i32(30)
        .str("一把好剑")
        .str("sword_1")
        .b(true)
        .i32(5)
        .i32(99)
        .b(true)
        .i64(90000)
        .i32(250)
        .i32(40)
        .i32(1)
        .b(true)
        .i32(77)
        .i32(20)
        .str("副本掉落")
        .i32(1234)
        .b(true)
        .i32(2)
        .body(holeBody(1, {stoneBody(0, "")}))
        .body(holeBody(2, {stoneBody(501, "红宝石")}))
        .i32(1)
        .body(additionBody(3, "暴击", 0.05f))
        .i32(1)
        .i32(10)
        .f32(15.5f);
}

// A flat record with no lists, so each value has a fixed position.
inline WireBody goodsBody() {
    return WireBody()
        .i32(2002)
        .str("金创药")
        .i32(2)
        .i32(10)
        .i32(5)
        .i32(3)
        .str("疗伤")
        .str("potion")
        .str("商城")
        .i32(50)
        .i32(60)
        .i32(70)
        .i32(14)
        .str("血量+100")
        .i32(9);
}

// Holds both an empty socket and two additions, one a fraction and one a whole number. The counts
// 1 and 2 must match the bodies that follow them.
inline WireBody equipBody() {
    WireBody body;
    body.i64(555)
        .str("铁甲")
        .i32(12)
        .str("厚重")
        .str("armor_2")
        .i32(2)
        .i32(20)
        .i32(300)
        .i32(45)
        .i32(3)
        .i32(11)
        .b(true)
        .i32(800)
        .b(true)
        .i32(400)
        .str("张三")
        .i32(900)
        .str("打造");
    // Seven neighbouring ints get 10 to 70, so a reader that is off by one place gets a visibly
    // different number.
    for (int i = 1; i <= 7; ++i) body.i32(i * 10);
    return body.i32(4321)
        .i32(1)
        .body(holeBody(1, {stoneBody(0, "")}))
        .i32(2)
        .body(additionBody(1, "闪避", 0.1f))
        .body(additionBody(2, "武力", 12));
}

// Opens with a 64-bit id; reading it as 32 bits would shift everything behind it.
inline WireBody merchandiseBody() {
    return WireBody()
        .i64(777)
        .str("布鞋")
        .i32(5)
        .i32(1)
        .i32(3003)
        .str("轻便")
        .str("shoe")
        .i32(6)
        .i32(15)
        .i32(25)
        .i32(35)
        .b(true)
        .str("杂货");
}

// The ids 41, 42 and 43 stand among texts that resemble each other, so the numbers tell which
// entry was read. The closing run is 101 to 106.
inline WireBody composeItemBody() {
    WireBody body;
    body.i32(9)
        .str("二级红宝石")
        .str("gem2")
        .i32(2)
        .i32(41)
        .f32(0.5f)
        .i32(42)
        .str("红宝石")
        .i32(43)
        .str("一级红宝石");
    for (int i = 1; i <= 6; ++i) body.i32(100 + i);
    return body;
}

// The zero float still takes up its place; leaving it out would shift the text that follows.
inline WireBody inlayStoneBody() {
    return WireBody()
        .i32(61)
        .str("蓝宝石")
        .i32(3)
        .i32(1)
        .str("未用")
        .i32(20)
        .str("坚固")
        .i32(1)
        .i32(2)
        .i32(3)
        .i32(40)
        .f32(0)
        .str("普防");
}

// Contains four lists, each behind its own count: 2 magic attributes, 2 set members, 1 set effect
// and, at the very end, 3 ids. A wrong count makes a reader take the next values as list entries.
inline WireBody equipMagicBody() {
    return WireBody()
        .i64(9001)
        .str("乾坤圈")
        .str("神兵")
        .str("ring_9")
        .i32(30)
        .i32(2)
        .i32(10)
        .f32(120)
        .i32(5)
        .f32(0.035f)
        .i32(15)
        .i32(5)
        .str("神技")
        .i32(3)
        .i32(600)
        .str("李四")
        .i32(8)
        .i32(2)
        .str("乾坤圈")
        .b(true)
        .str("混天绫")
        .b(false)
        .i32(1)
        .str("二件套")
        .str("攻击+10")
        .b(true)
        .b(true)
        .i32(3)
        .i32(4)
        .i32(5)
        .i32(6);
}

// Writes 49 values. From position 14 on, most ints are their position times 100, so 3100 belongs
// to position 31 and a failing check names the place it came from. The loops break off where a
// flag or the 64-bit value at 36 interrupts the run.
inline WireBody generalBody() {
    WireBody body;
    body.i64(42).str("关羽").str("guanyu").i32(60).i32(9999).str("武将").i32(5).i32(88).i32(35).i32(1200).i32(
        1500);
    body.str("拖刀计").str("造成伤害");
    for (int i = 14; i <= 28; ++i) body.i32(i * 100);
    body.b(true).b(true).i32(3100).b(true).i32(3300).i32(3400).i32(3500).i64(90000);
    for (int i = 37; i <= 42; ++i) body.i32(i * 100);
    body.b(true);
    for (int i = 44; i <= 47; ++i) body.i32(i * 100);
    return body.str("勇猛").str("gy_fight");
}

// The three groups use separate ranges, 1 to 6, 5% to 8% and 11 to 14, so a slip from one into the
// next is visible. One nested item follows its count.
inline WireBody sgGeneralBody() {
    WireBody body;
    body.i64(43).str("张飞").str("zhangfei");
    for (int i = 1; i <= 6; ++i) body.i32(i);
    body.str("5%").str("6%").str("7%").str("8%");
    for (int i = 11; i <= 14; ++i) body.i32(i);
    return body.i32(1).body(equipMagicBody());
}

// The id is larger than 32 bits can hold, so a shortened read changes it.
inline WireBody playerBody() {
    return WireBody()
        .i64(12345678901LL)
        .str("路人甲")
        .i32(33)
        .str("侠客")
        .str("青龙帮")
        .str("洛阳")
        .str("head_3");
}

inline WireBody propBody() {
    return WireBody().str("铁矿").str("ore").i32(3).i32(12);
}

// 64-bit and 32-bit numbers alternate here, so taking one for the other throws off the remaining
// fields.
inline WireBody caravanItemBody() {
    return WireBody().i64(71).i64(72).i32(73).str("押镖").i64(74).i32(75).i64(76000).str("王五").i32(77).b(
        true);
}

inline WireBody caravanNpcBody() {
    return WireBody().i32(81).str("胡商").str("西域").str("砍价").i32(82).str("收益+5%").b(true);
}

// The numbers run from 91 to 99 in wire order, apart from the caravan's 70s and 80s, the members'
// 100s and the techs' 110s. When these bodies are joined in one message, a stray read shows which
// record it landed in.
inline WireBody legionBody() {
    return WireBody()
        .i32(91)
        .str("青龙帮")
        .i32(92)
        .i32(93)
        .str("蜀国")
        .i32(94)
        .i32(95)
        .i32(96)
        .str("金徽")
        .str("龙旗")
        .str("t3")
        .str("t4")
        .i32(97)
        .i64(98)
        .str("帮主甲")
        .i32(99)
        .str("替天行道");
}

// The four texts and the four numbers near the end are read into arrays, so their order here
// decides which index an accessor finds.
inline WireBody legionMemberBody() {
    return WireBody()
        .i64(101)
        .str("成员乙")
        .i32(102)
        .i32(103)
        .str("t1")
        .str("长老")
        .str("长安")
        .str("虎旗")
        .i32(104)
        .i32(105)
        .i32(106)
        .i32(107)
        .str("签名");
}

inline WireBody legionTechBody() {
    return WireBody().i32(111).str("锻造术").i32(112).str("未设置").i32(113).i32(114).b(true).i32(115);
}

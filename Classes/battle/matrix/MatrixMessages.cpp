/*
 * Turns the formation replies into plain records. The list reader and the upgrade reader both use
 * the one-formation reader, and every field is taken in wire order, so moving a read shifts
 * everything after it.
 */
#include "battle/matrix/MatrixMessages.h"

#include "base/CountedList.h"

matrix getMatrixsDataFromMsg(InputMessage& in) {
    matrix m;
    m.m_id = in.getInt32();
    m.m_name = in.getUTF8String();
    m.m_learned = in.getbool();
    m.m_inUse = in.getbool();
    m.m_level = in.getInt32();
    m.m_description = in.getUTF8String();
    m.m_meridianLevel = in.getInt32();
    m.m_meridianMet = in.getbool();
    m.m_cost = in.getInt32();
    int count = in.getInt32();
    // Ids past the ninth are read and dropped; a count past the body stops at its end.
    for (int i = 0; i < count && !in.overrun(); ++i) {
        long long id = in.getInt64();
        // The second overrun test keeps a value read past the body's end out of the slots. With
        // six ids, slots 7 to 9 keep their default of -1.
        if (!in.overrun() && i < formation::kSlots) m.m_slots[static_cast<std::size_t>(i)] = id;
    }
    return m;
}

MatrixList readMatrixList(InputMessage& in) {
    MatrixList list;
    list.formations = readCountedList<matrix>(
        &in, [](matrix& m, InputMessage* message) { m = getMatrixsDataFromMsg(*message); });
    list.queue.open = in.getbool();
    list.queue.timeLeft = in.getInt64();
    return list;
}

// The queue comes before the formation here, but after the formations in the list.
MatrixUpgrade readMatrixUpgrade(InputMessage& in) {
    MatrixUpgrade u;
    u.queue.open = in.getbool();
    u.queue.timeLeft = in.getInt64();
    u.formation = getMatrixsDataFromMsg(in);
    return u;
}

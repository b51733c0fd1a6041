/*
 * Fills the tab's structs from server messages by reading one value after another. The values
 * carry no names, so the order and type of the reads are the format itself: swapping or dropping
 * one shifts everything after it. Lists go through readCountedList, which is handed the reader for
 * a single element.
 */
#include "general/mastery/MasteryMessages.h"

#include <fmt/format.h>

#include "base/CountedList.h"
#include "base/InputMessage.h"

void readTimeModelDto(TimeModelDto& model, InputMessage* message) {
    model.id = message->getInt32();
    model.amount = message->getInt32();
    model.name = message->getUTF8String();
    model.copper = message->getInt32();
    model.gold = message->getInt32();
    // The text is built by appending, so a reused model must start empty. Copper 500 with gold 20
    // gives "500铜钱20元宝"; a price of zero adds nothing.
    model.costText.clear();
    if (model.copper > 0) model.costText += fmt::format("{}铜钱", model.copper);
    if (model.gold > 0) model.costText += fmt::format("{}元宝", model.gold);
}

void readTrainModelDto(TrainModelDto& model, InputMessage* message) {
    model.id = message->getInt32();
    model.name = message->getUTF8String();
    model.rate = message->getFloat();
}

void readMasteryData(MasteryData& data, InputMessage* message) {
    data.lotusCount = message->getInt32();
    data.seatCount = message->getInt32();
    data.seatCost = message->getInt32();
    data.stimulateCd = message->getInt64();
    data.stimulateWhileCd = message->getbool();
    data.goldStimulateCost = message->getInt32();
    data.starLevel = message->getInt32();
    data.starRefreshCost = message->getInt32();
    // This read must stay, since it moves the message on to expBonus.
    data.unused = message->getbool();
    data.expBonus = message->getInt32();
    readCountedList(data.timeModels, message, readTimeModelDto);
    readCountedList(data.trainModels, message, readTrainModelDto);
    readCountedList(data.generals, message, readGeneralDto);
}

void readMasteryStimulate(MasteryStimulate& reply, InputMessage* message) {
    reply.lotusCount = message->getInt32();
    reply.stimulateCd = message->getInt64();
    reply.stimulateWhileCd = message->getbool();
    readGeneralDto(reply.general, message);
}

// The player record of the login answer.
#pragma once

struct LoginUserData;
class InputMessage;

// Fills every field the answer carries; the exam flag is left alone (its own push sets it).
void readLoginUserData(LoginUserData& user, InputMessage* message);

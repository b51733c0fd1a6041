// The sample replies: what the sandbox answers to a request when no test scripted anything else.
//
// Each feature keeps its own file `sandbox/replies/<feature>.txt`; every `*.txt` of the folder is
// read, in name order. A line is one reply:
//
//     <request id> [> <reply id>] [error <code>] : <type> <value> <type> <value> ...
//
// types: bool, i8, i16, i32, i64, f32, str ("text", with \" \\ \n escapes), hex (raw bytes).
// "i32 port" is the port of the server that loads the samples (a list of servers can then name
// this same server).
// Without "> <reply id>" the reply carries the request's id; several lines for one request id are
// all sent, in order. "#" starts a comment line. A line may answer only requests whose body
// starts with given values: `820000 when i32 12 : ...` answers the request for category 12;
// lines with a matching "when" win over lines without one.
//
//     81011 : i8 1
//     11052 > 11052 : i32 1 str "一区" str "127.0.0.1" i32 8000
//     5 error 1 : str "服务器维护中"
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/Frame.h"

namespace sandbox {

class SampleReplies {
public:
    // Reads every `*.txt` of `folder`. Returns the number of lines that could not be read (each
    // also reported on standard error with its file and line).
    int loadFolder(const std::string& folder);
    // Reads one file's text; `name` is used in error reports. Returns the bad line count.
    int loadText(std::string_view text, std::string_view name = "text");
    void add(int requestId, Frame reply, Bytes when = {});
    void clear() {
        m_replies.clear();
        m_when.clear();
    }
    // The value of "i32 port" in lines read from now on.
    void setOwnPort(int port) { m_ownPort = port; }

    // Every sample reply of a request id, whatever its body.
    const std::vector<Frame>& repliesTo(int requestId) const;
    // The replies to one request: the lines whose "when" its body starts with, else the lines
    // without a "when".
    std::vector<Frame> repliesTo(int requestId, const Bytes& requestBody) const;
    // Whether some line of a request id answers only requests with a given body: the reply then
    // depends on what was asked.
    bool answersByRequest(int requestId) const;
    std::size_t size() const { return m_replies.size(); }
    // The request ids that have sample replies, in order.
    std::vector<int> ids() const;

private:
    std::map<int, std::vector<Frame>> m_replies;
    std::map<int, std::vector<Bytes>> m_when;
    int m_ownPort = 0;
};

// Parses one sample line; false when it is malformed.
bool parseSampleLine(std::string_view line, int& requestId, Frame& reply);
// The same, also giving the values a request's body must start with (empty: any request).
bool parseSampleLine(std::string_view line, int& requestId, Frame& reply, Bytes& when);

}  // namespace sandbox

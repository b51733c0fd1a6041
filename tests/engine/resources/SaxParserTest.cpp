/*
 * Feeds documents to the XML parser and compares the whole sequence of callbacks with an expected
 * list. The recording delegate turns each callback into a string, so a wrong order, a split text
 * or a missing event shows up in a single vector comparison. The fixture collects log lines and
 * points file lookup at a fresh temporary folder, so the failure tests can write the file they
 * parse and count what is logged. The last test replaces the recorder with a reader that turns the
 * same callbacks into one text per element.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SaxParser.h"
#include "engine/resources/TestFolder.h"

namespace engine::test {
namespace {

// Records every callback as one line, so a whole parse reads as one list.
class Recorder : public SaxDelegate {
public:
    void startElement(std::string_view name, const XmlAttributes& attributes) override {
        std::string line = "<" + std::string(name);
        // Attributes are appended as delivered, without sorting, so `z` before `b` in the source
        // has to stay that way.
        for (const auto& a : attributes) line += " " + std::string(a.name) + "=" + std::string(a.value);
        events.push_back(line + ">");
    }
    void endElement(std::string_view name) override { events.push_back("</" + std::string(name) + ">"); }
    // Each call becomes its own quoted entry, so a run delivered in two pieces gives two entries
    // and fails the comparison.
    void text(std::string_view chars) override { events.push_back("'" + std::string(chars) + "'"); }
    std::vector<std::string> events;
};

class Sax : public ::testing::Test {
protected:
    void SetUp() override {
        setLogToStderr(false);
        setLogObserver([this](std::string_view line) { logs.emplace_back(line); });
        FileUtils::instance().setSearchRoots({folder.str()});
    }
    // The observer captures this fixture, so it is cleared before `logs` is destroyed.
    void TearDown() override { setLogObserver({}); }
    TestFolder folder;
    std::vector<std::string> logs;
};

using Events = std::vector<std::string>;

TEST_F(Sax, DeliversElementsAttributesInOrderAndTextExactlyOncePerRun) {
    struct Case {
        std::string xml;
        Events events;
    };
    // `&#x6C5F;` is 江 in hexadecimal and `&#28246;` is 湖 in decimal. CDATA joins the text after it
    // into one run, and whitespace between elements is reported too.
    const Case cases[] = {
        {"<a z=\"1\" b=\"2\">  hi \n\t there </a>", {"<a z=1 b=2>", "'  hi \n\t there '", "</a>"}},
        // Entity and character references split a run inside the parser; the delegate sees one.
        {"<a>fish &amp; chips &#x6C5F;&#28246;</a>", {"<a>", "'fish & chips 江湖'", "</a>"}},
        {"<a><![CDATA[<raw> & ]]>tail</a>", {"<a>", "'<raw> & tail'", "</a>"}},
        {"<r>\n  <b/>\n</r>", {"<r>", "'\n  '", "<b>", "</b>", "'\n'", "</r>"}},
    };
    for (const auto& c : cases) {
        Recorder recorder;
        EXPECT_TRUE(SaxParser::parseMemory(c.xml, recorder)) << c.xml;
        EXPECT_EQ(recorder.events, c.events) << c.xml;
    }
}

TEST_F(Sax, TextBeforeAnErrorArrivesAndTheLogNamesFileAndLine) {
    struct Case {
        std::string xml;
        Events events;
        std::string line;
    };
    const Case cases[] = {
        {"<r>\n<a>one</a>\n<b>tw", {"<r>", "'\n'", "<a>", "'one'", "</a>", "'\n'", "<b>", "'tw'"}, "line 3"},
        {"<r>\n\n<a>one</b>", {"<r>", "'\n\n'", "<a>", "'one'"}, "line 3"},
        {"", {}, "line 1"},
    };
    for (const auto& c : cases) {
        folder.write("world/broken.xml", c.xml);
        logs.clear();
        Recorder recorder;
        EXPECT_FALSE(SaxParser::parseFile("world/broken.xml", recorder)) << c.xml;
        EXPECT_EQ(recorder.events, c.events) << c.xml;
        // ASSERT stops the test here, since the next lines index `logs[0]`.
        ASSERT_EQ(logs.size(), 1u) << c.xml;
        EXPECT_NE(logs[0].find("world/broken.xml"), std::string::npos) << logs[0];
        EXPECT_NE(logs[0].find(c.line), std::string::npos) << logs[0];
    }
}

TEST_F(Sax, MissingOrUnsafeFileIsOneLogLine) {
    for (const char* name : {"world/none.xml", "../etc/passwd", "%s%n.xml"}) {
        logs.clear();
        Recorder recorder;
        EXPECT_FALSE(SaxParser::parseFile(name, recorder));
        EXPECT_TRUE(recorder.events.empty());
        EXPECT_EQ(logs.size(), 1u) << name;
    }
}

TEST_F(Sax, LargeDocumentIsReadAcrossSlices) {
    std::string body(3'000'000, 'x');
    // The newline sits close to the 1 MiB mark (1,048,576): at 1,048,570 in the body, and at
    // 1,048,582 in the document after the 12 bytes of opening tags.
    body[1'048'570] = '\n';
    std::string xml = "<r><a k=\"v\">" + body + "</a><b/></r>";
    Recorder recorder;
    ASSERT_TRUE(SaxParser::parseMemory(xml, recorder));
    ASSERT_EQ(recorder.events.size(), 7u);
    EXPECT_EQ(recorder.events[2], "'" + body + "'");
    EXPECT_EQ(recorder.events[5], "</b>");
}

// Starts come in document order, values when an element closes, so children precede their parent.
// A nested element's text stays out of its parent's: `note` gets 甲丙 without 乙. Containers report
// an empty text.
TEST_F(Sax, ElementTextReaderHandsEachElementItsWholeTextOnce) {
    // Shaped like the game's tables: a record element whose children carry the values.
    const std::string xml =
        "<vips><vip><id>1&#50;</id><timeModel>1,&#51;,5</timeModel><note "
        "lang=\"zh\">甲<i>乙</i>丙</note></vip>"
        "<vip><id>7</id></vip></vips>";
    Events starts, values;
    ElementTextReader reader(
        [&](std::string_view name, const XmlAttributes& attributes) {
            starts.push_back(std::string(name) + std::string(findAttribute(attributes, "lang").value_or("")));
        },
        [&](std::string_view name, std::string_view text) {
            values.push_back(std::string(name) + "=" + std::string(text));
        });
    ASSERT_TRUE(SaxParser::parseMemory(xml, reader));
    EXPECT_EQ(starts, (Events{"vips", "vip", "id", "timeModel", "notezh", "i", "vip", "id"}));
    EXPECT_EQ(values,
              (Events{"id=12", "timeModel=1,3,5", "i=乙", "note=甲丙", "vip=", "id=7", "vip=", "vips="}));
}

}  // namespace
}  // namespace engine::test

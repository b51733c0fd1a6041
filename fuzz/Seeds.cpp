// Writes the fuzzers' seed corpora, one folder a fuzzer under the folder given, from the
// sandbox's sample replies, its web interface's answers and the project's data files, so that
// nothing of the kind is kept in the tree:
//
//     fuzz_seeds build/fuzz/seeds
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/readers/ReaderTable.h"
#include "fuzz/support/ByteReader.h"
#include "fuzz/support/HelpActions.h"
#include "fuzz/support/Samples.h"
#include "sandbox/HelpDesk.h"
#include "support/Tour.h"

namespace {

namespace fs = std::filesystem;

class Corpus {
public:
    Corpus(const fs::path& root, const std::string& name) : m_folder(root / name) {
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void add(const std::vector<uint8_t>& seed) {
        std::ofstream out(m_folder / ("seed-" + std::to_string(++m_count)), std::ios::binary);
        out.write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
    }
    int count() const { return m_count; }

private:
    fs::path m_folder;
    int m_count = 0;
};

constexpr std::size_t kMaxBody = 8192;

std::vector<uint8_t> bodyOf(const sandbox::Frame& frame) {
    const sandbox::Bytes& bytes = frame.body.bytes();
    return std::vector<uint8_t>(bytes.begin(), bytes.begin() + std::min(bytes.size(), kMaxBody));
}

// Every reader with the bodies of a few sample replies, and every sample reply's body once.
void readerSeeds(Corpus& corpus) {
    const auto& samples = fuzz::sampleFrames();
    std::size_t readers = fuzz::readers().size();
    if (samples.empty()) return;
    for (std::size_t i = 0; i < readers; ++i) {
        for (std::size_t k = 0; k < 2; ++k) {
            corpus.add(
                fuzz::ByteWriter().u8(i).bytes(bodyOf(samples[(2 * i + k) % samples.size()])).result());
        }
    }
    for (std::size_t j = 0; j < samples.size(); ++j)
        corpus.add(fuzz::ByteWriter().u8(j % readers).bytes(bodyOf(samples[j])).result());
}

// Each tour screen, then three sample replies as they are, a pause, and in the taps variant a few
// taps between them.
void clientSeeds(Corpus& corpus, bool taps) {
    const auto& samples = fuzz::sampleFrames();
    std::size_t stops = game::test::tourStops().size();
    if (samples.empty()) return;
    for (std::size_t s = 0; s < stops; ++s) {
        fuzz::ByteWriter seed;
        seed.u8(s);
        for (std::size_t k = 0; k < 3; ++k) {
            std::size_t index = (s * 3 + k) % samples.size();
            std::vector<uint8_t> body = bodyOf(samples[index]);
            seed.u8(1).u16(index).u16(body.size()).bytes(body);
            if (taps) seed.u8(4).u16(200 + 240 * k).u16(320);
        }
        seed.u8(3).u8(10);
        corpus.add(seed.result());
    }
}

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The kind of data file, which its fuzzer reads as its first byte; -1 for a file of none.
int dataFileKind(const fs::path& path) {
    std::string name = path.filename().string();
    if (path.extension() == ".plist") return 0;
    if (name == "guide.xml") return 2;
    if (name == "Vip.xml") return 3;
    if (name == "lianEvent.xml") return 4;
    if (path.extension() == ".xml") return 1;
    return -1;
}

// The data files of the project's assets, by kind, and a sprite sheet of the form the game reads.
void dataFileSeeds(Corpus& corpus, const fs::path& assets) {
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        const fs::path& path = entry.path();
        int kind = dataFileKind(path);
        if (kind >= 0) corpus.add(fuzz::ByteWriter().u8(kind).text(fileText(path)).result());
    }
    corpus.add(fuzz::ByteWriter()
                   .u8(0)
                   .text(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
<key>a.png</key><dict><key>frame</key><string>{{2,2},{40,30}}</string><key>offset</key><string>{1,-1}</string>
<key>rotated</key><true/><key>sourceSize</key><string>{44,34}</string></dict>
<key>b.png</key><dict><key>x</key><integer>44</integer><key>y</key><integer>2</integer>
<key>width</key><integer>20</integer><key>height</key><integer>20</integer></dict>
</dict>
<key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>sheet.png</string></dict>
</dict></plist>)")
                   .result());
}

// Every text of a sample reply that carries mark-up, and the mark-up the game writes itself.
void markupSeeds(Corpus& corpus) {
    const std::vector<std::string> own{
        "<font color='#FFFF00'>&lt;青锋剑&gt;\n</font><font color='#00FF00'>普攻+120</font>",
        "点击<a href='item|7'><font color='#00FF00'>[金创药]</font></a>查看<br/>第二行",
        "<font color='#E673D7'>战力：1200\n</font><font color='#FC3D79'>★★\n</font>打造等级：2星3级",
        "一行很长的文字，没有任何标记，只是为了折行而写得很长很长很长很长很长很长很长。",
    };
    for (const std::string& text : own) corpus.add(fuzz::ByteWriter().u8(20).u8(60).text(text).result());
    for (const sandbox::Frame& frame : fuzz::sampleFrames()) {
        const sandbox::Bytes& bytes = frame.body.bytes();
        for (std::size_t at = 0; at + 2 < bytes.size(); ++at) {
            std::size_t count = static_cast<std::size_t>(bytes[at]) << 8 | bytes[at + 1];
            if (count < 4 || at + 2 + count > bytes.size()) continue;
            std::string text(bytes.begin() + static_cast<long>(at) + 2,
                             bytes.begin() + static_cast<long>(at + 2 + count));
            if (text.find('<') == std::string::npos || text.find('>') == std::string::npos) continue;
            corpus.add(fuzz::ByteWriter().u8(18).u8(80).text(text).result());
            at += 1 + count;
        }
    }
}

// What the sandbox's web interface answers to each action.
void helpDeskSeeds(Corpus& corpus) {
    sandbox::HelpDesk desk;
    const auto& actions = fuzz::helpActions();
    for (std::size_t i = 0; i < actions.size(); ++i) {
        sandbox::HelpCall call;
        call.method = "GET";
        call.controller = actions[i].controller;
        call.action = actions[i].action;
        call.pairs = {
            {"kind_id", "1"}, {"page", "1"}, {"page_size", "5"}, {"id", "101"}, {"work_order_id", "17"}};
        corpus.add(fuzz::ByteWriter().u8(i).text(desk.answerTo(call)).result());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
        return 2;
    }
    fs::path root = argv[1];
    Corpus readers(root, "fuzz_readers"), tooltips(root, "fuzz_tooltips");
    readerSeeds(readers);
    readerSeeds(tooltips);
    Corpus client(root, "fuzz_client"), clientTaps(root, "fuzz_client_taps");
    clientSeeds(client, false);
    clientSeeds(clientTaps, true);
    Corpus dataFiles(root, "fuzz_data_files");
    dataFileSeeds(dataFiles, fs::path(WUXIA_FUZZ_SOURCE_DIR) / "assets");
    Corpus markup(root, "fuzz_markup");
    markupSeeds(markup);
    Corpus helpDesk(root, "fuzz_help_desk");
    helpDeskSeeds(helpDesk);
    for (const Corpus* corpus : {&readers, &tooltips, &client, &clientTaps, &dataFiles, &markup, &helpDesk})
        std::printf("%d ", corpus->count());
    std::printf("seeds written under %s\n", root.c_str());
    return 0;
}

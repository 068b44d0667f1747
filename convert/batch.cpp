// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch.h"

#include "io_errors.h"
#include "record_scanner.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace convert {
namespace {

// How much one read asks for; the buffer holds a whole record besides.
constexpr std::size_t readChunk = 1 << 16;
// A piece is handed on once it holds this much.
constexpr std::size_t pieceSize = 1 << 16;
// Pieces read ahead of the one being written, per thread.
constexpr std::size_t piecesPerThread = 4;

// A UTF-8 byte order mark: kept, and no part of the first record.
constexpr std::string_view byteOrderMark = "\xef\xbb\xbf";

// The marks of text in UTF-16, which is refused whole: read as bytes, every
// number in it would be unreadable.
struct ForeignMark {
    std::string_view bytes;
    std::string_view encoding;
};
constexpr ForeignMark utf16Marks[] = {
    {"\xff\xfe", "UTF-16 LE"},
    {"\xfe\xff", "UTF-16 BE"},
};

// The input so far could still begin with one of the marks.
bool mayBeginAMark(std::string_view data) {
    if (data.size() < byteOrderMark.size() && byteOrderMark.starts_with(data)) return true;
    for (const ForeignMark& mark : utf16Marks)
        if (data.size() < mark.bytes.size() && mark.bytes.starts_with(data)) return true;
    return false;
}

// The length of the whole lines that begin `bytes`, up to the last line
// feed within its first `most` bytes, or 0 when there is none.
std::size_t wholeLinesLength(std::string_view bytes, std::size_t most) {
    const std::size_t lastFeed = bytes.substr(0, most).rfind('\n');
    return lastFeed == std::string_view::npos ? 0 : lastFeed + 1;
}

const ForeignMark* foreignMarkAt(std::string_view data) {
    for (const ForeignMark& mark : utf16Marks)
        if (data.starts_with(mark.bytes)) return &mark;
    return nullptr;
}

} // namespace

// Whole records, as read, and what converting them gave.
struct Batch::Piece {
    std::string input;
    std::size_t firstLine = 1;
    // The line of the header record, when this piece holds it.
    std::size_t headerLine = 0;
    // Each line is a record of its own: quotes join no lines.
    bool lineByLine = false;
    std::string output;
    std::vector<std::string> messages;
    bool faulty = false;
    bool done = false;

    // Empty again, keeping what its texts had taken.
    void clear() {
        input.clear();
        headerLine = 0;
        lineByLine = false;
        output.clear();
        messages.clear();
        faulty = false;
        done = false;
    }

    void convert(RecordConverter& converter, const BatchOptions& options) {
        RecordScanner scanner(options.delimiter, options.field.has_value() && !lineByLine);
        std::string_view rest = input;
        std::size_t line = firstLine;
        while (!rest.empty()) {
            if (const std::size_t plain = converter.convertPlainLine(rest, output); plain > 0) {
                rest.remove_prefix(plain);
                ++line;
                continue;
            }
            // A piece holds whole records: the last one may end with the input.
            std::size_t length = scanner.take(rest);
            if (length == std::string_view::npos) {
                scanner.finish();
                length = rest.size();
            }
            const std::size_t content = scanner.contentLength();
            converter.convertRecord(rest.substr(0, content), rest.substr(content, length - content), line,
                                    line == headerLine, output);
            line += 1 + scanner.innerLineEnds();
            rest.remove_prefix(length);
            scanner.next();
        }
        messages = std::move(converter.messages);
        converter.messages.clear();
        faulty = converter.faulty;
        converter.faulty = false;
    }
};

// Threads, each with a window of its own, converting pieces in turn.
class Batch::Workers {
  public:
    Workers(unsigned count, const NamedUnit& from, const NamedUnit& to, const std::string& separator,
            const BatchOptions& options)
        : options_(options) {
        for (unsigned at = 0; at < count; ++at)
            threads_.emplace_back([this, &from, &to, separator] { work(from, to, separator); });
    }

    ~Workers() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_)
            thread.join();
    }

    std::size_t capacity() const { return threads_.size() * piecesPerThread; }

    void submit(std::unique_ptr<Piece> piece) {
        {
            const std::lock_guard lock(mutex_);
            queued_.push_back(piece.get());
            pending_.push_back(std::move(piece));
        }
        wake_.notify_one();
    }

    bool empty() const { return pending_.empty(); }
    std::size_t pending() const { return pending_.size(); }

    // The oldest piece, once converted.
    std::unique_ptr<Piece> takeOldest() {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [this] { return pending_.front()->done; });
        std::unique_ptr<Piece> piece = std::move(pending_.front());
        pending_.pop_front();
        return piece;
    }

  private:
    void work(const NamedUnit& from, const NamedUnit& to, const std::string& separator) {
        RecordConverter converter(from, to, separator, options_);
        while (true) {
            Piece* piece = nullptr;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
                if (queued_.empty()) return;
                piece = queued_.front();
                queued_.pop_front();
            }
            piece->convert(converter, options_);
            {
                const std::lock_guard lock(mutex_);
                piece->done = true;
            }
            finished_.notify_all();
        }
    }

    const BatchOptions& options_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::deque<Piece*> queued_;
    std::deque<std::unique_ptr<Piece>> pending_;
    bool stopping_ = false;
};

Batch::Batch(const NamedUnit& from, const NamedUnit& to, const std::string& decimalSeparator,
             BatchOptions options, Writer write, Warner warn, unsigned threads)
    : options_(options), write_(std::move(write)), warn_(std::move(warn)),
      converter_(from, to, decimalSeparator, options_), filling_(std::make_unique<Piece>()) {
    if (threads > 1) workers_ = std::make_unique<Workers>(threads, from, to, decimalSeparator, options_);
}

Batch::~Batch() = default;

bool Batch::write(std::string_view bytes) {
    if (writeFailed_) return false;
    if (bytes.empty()) return true;
    const int error = write_(bytes);
    if (error == 0) return true;
    writeFailed_ = true;
    faulty_ = true;
    // A reader that has gone needs no message: the pipe's other end knows.
    if (error != EPIPE) warn_("błąd zapisu wyniku: " + errorCause(error));
    return false;
}

bool Batch::flush() {
    write(out_);
    out_.clear();
    return !writeFailed_;
}

void Batch::writeDone(Piece& piece) {
    flush();
    // Once nothing more can be written, nor is anything more said.
    if (!write(piece.output)) return;
    for (const std::string& message : piece.messages)
        warn_(message);
    faulty_ = faulty_ || piece.faulty;
}

// Hands the piece being filled on: converted here, or queued for a thread.
void Batch::submit() {
    if (filling_->input.empty()) return;
    if (!workers_) {
        filling_->convert(converter_, options_);
        writeDone(*filling_);
        filling_->clear();
        return;
    }
    workers_->submit(std::move(filling_));
    filling_ = std::make_unique<Piece>();
    while (workers_->pending() >= workers_->capacity())
        writeDone(*workers_->takeOldest());
}

void Batch::drain() {
    submit();
    while (workers_ && !workers_->empty())
        writeDone(*workers_->takeOldest());
}

void Batch::report() {
    for (const std::string& message : converter_.messages)
        warn_(message);
    converter_.messages.clear();
    faulty_ = faulty_ || converter_.faulty;
    converter_.faulty = false;
}

bool Batch::convertArgument(std::string_view text, std::size_t ordinal) {
    out_.append(converter_.convertArgument(text, ordinal));
    out_ += '\n';
    report();
    if (out_.size() >= pieceSize) flush();
    return !faulty_;
}

void Batch::addRecord(std::string_view record, std::size_t line, bool header) {
    if (filling_->input.empty()) {
        filling_->firstLine = line;
        filling_->lineByLine = lineByLine_;
    }
    if (header) filling_->headerLine = line;
    filling_->input.append(record);
    if (filling_->input.size() >= pieceSize) submit();
}

void Batch::addLines(std::string_view text, std::size_t line, bool header) {
    lineByLine_ = true;
    RecordScanner lines(options_.delimiter, false);
    for (std::string_view rest = text; !rest.empty(); lines.next()) {
        std::size_t length = lines.take(rest);
        if (length == std::string_view::npos) length = rest.size();
        addRecord(rest.substr(0, length), line++, header);
        header = false;
        rest.remove_prefix(length);
    }
}

bool Batch::run(const Reader& read) {
    std::vector<char> buffer(options_.bound + readChunk);
    // The record under way starts at `begin`; the scanner has taken its
    // bytes up to `scanned`; what was read ends at `end`.
    std::size_t begin = 0;
    std::size_t scanned = 0;
    std::size_t end = 0;
    bool atEnd = false;
    bool slowInput = false;
    // Reads on after what is held, once what came before is answered.
    const auto readMore = [&] {
        // Before a read that may wait (the last one gave less than asked:
        // a terminal, a slow pipe), every record read so far is answered.
        if (!workers_ || slowInput) drain();
        if (!flush()) return false;
        const std::size_t asked = std::min(readChunk, buffer.size() - end);
        const std::ptrdiff_t got = read(buffer.data() + end, asked);
        if (got < 0) {
            drain();
            faulty_ = true;
            warn_("błąd odczytu: " + errorCause(static_cast<int>(-got)));
            return false;
        }
        slowInput = static_cast<std::size_t>(got) < asked;
        atEnd = got == 0;
        end += static_cast<std::size_t>(got);
        return true;
    };

    // A byte order mark goes on before the first record, and is no part of
    // it; text in UTF-16 is refused before anything is written.
    bool reading = true;
    while (reading && !atEnd && mayBeginAMark(std::string_view(buffer.data(), end)))
        reading = readMore();
    if (const ForeignMark* mark = foreignMarkAt(std::string_view(buffer.data(), end))) {
        refused_ = true;
        warn_("wejście jest w kodowaniu " + std::string(mark->encoding) +
              " (zaczyna się jego znacznikiem), a program czyta UTF-8; nic nie przeliczono. Zapisz plik "
              "jako UTF-8: w arkuszu jako „CSV UTF-8”, w PowerShell przez Out-File -Encoding utf8, "
              "w Linuksie przez iconv -f UTF-16 -t UTF-8");
        return false;
    }
    if (std::string_view(buffer.data(), end).starts_with(byteOrderMark)) {
        out_.append(byteOrderMark);
        begin = scanned = byteOrderMark.size();
    }

    RecordScanner scanner(options_.delimiter, options_.field.has_value());
    bool headerToCome = options_.header;
    // The line the record under way begins at.
    std::size_t line = 1;
    // The record under way is longer than the bound: its bytes go on as they
    // came, unconverted, up to its end.
    bool passing = false;
    const auto endOfLongRecord = [&] {
        converter_.fault(line, line + scanner.innerLineEnds(),
                         "dłuższy niż " + std::to_string(options_.bound) + " bajtów; bez zmian");
        report();
        passing = false;
    };
    while (reading) {
        while (scanned < end) {
            const std::string_view fresh(buffer.data() + scanned, end - scanned);
            if (!options_.field && !passing && begin == scanned) {
                // Line by line every line end ends a record: whole lines go
                // on at once, counted, as many as fill the piece, and none
                // beyond the bound when all of them are within it.
                const std::size_t room = pieceSize - filling_->input.size();
                if (const std::size_t length = wholeLinesLength(fresh, std::min(room, options_.bound + 1))) {
                    addRecord(fresh.substr(0, length), line, false);
                    line += lineEndsIn(fresh.substr(0, length));
                    begin = scanned += length;
                    continue;
                }
            }
            const std::size_t taken = scanner.take(fresh);
            if (passing) {
                const std::size_t length = taken == std::string_view::npos ? fresh.size() : taken;
                out_.append(fresh.substr(0, length));
                begin = scanned += length;
                if (taken == std::string_view::npos) break;
                endOfLongRecord();
            } else {
                if (taken == std::string_view::npos) {
                    scanned = end;
                    break;
                }
                scanned += taken;
                const std::string_view record(buffer.data() + begin, scanned - begin);
                if (scanner.contentLength() > options_.bound) {
                    drain();
                    out_.append(record);
                    endOfLongRecord();
                } else {
                    addRecord(record, line, headerToCome && scanner.contentLength() > 0);
                }
                if (scanner.contentLength() > 0) headerToCome = false;
                begin = scanned;
            }
            line += 1 + scanner.innerLineEnds();
            scanner.next();
        }
        if (!passing && scanner.contentLength() > options_.bound) {
            // Too long to hold: what has come goes on, and so will the rest.
            drain();
            out_.append(buffer.data() + begin, end - begin);
            begin = scanned = end;
            headerToCome = false;
            passing = true;
        }
        if (atEnd) {
            scanner.finish();
            if (passing) {
                endOfLongRecord();
            } else if (scanner.endedInQuotes()) {
                // A quote that never closes is taken for a stray one: from
                // the line it opened on, each line is a record of its own.
                drain();
                converter_.fault(line, line,
                                 "cudzysłów bez pary; odtąd do końca każdy wiersz to osobny rekord");
                report();
                addLines(std::string_view(buffer.data() + begin, end - begin), line, headerToCome);
            } else if (begin < end) {
                addRecord(std::string_view(buffer.data() + begin, end - begin), line,
                          headerToCome && scanner.contentLength() > 0);
            }
            break;
        }
        std::memmove(buffer.data(), buffer.data() + begin, end - begin);
        end -= begin;
        scanned -= begin;
        begin = 0;
        reading = readMore();
    }
    drain();
    return flush() && !faulty_;
}

} // namespace convert

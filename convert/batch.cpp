// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch.h"

#include "fields.h"

#include <algorithm>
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

std::size_t lineFeeds(std::string_view text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// A record of `text` and the line end after it ("" at the very end).
struct Record {
    std::string_view text;
    std::string_view lineEnd;
    std::size_t length; // of both
};

// Where the first record of `data` ends. Once nothing more can come, a
// quote left open ends with its line, so that every line is answered.
std::size_t endOfRecord(std::string_view data, const BatchOptions& options, bool final) {
    const std::size_t end = recordEnd(data, options.delimiter, options.field.has_value());
    return end == std::string_view::npos && final ? data.find('\n') : end;
}

Record splitRecord(std::string_view data, std::size_t line) {
    if (line == std::string_view::npos) return {data, "", data.size()};
    std::string_view record = data.substr(0, line);
    if (record.ends_with('\r')) {
        record.remove_suffix(1);
        return {record, "\r\n", line + 1};
    }
    return {record, "\n", line + 1};
}

} // namespace

// Whole records, as read, and what converting them gave.
struct Batch::Piece {
    std::string input;
    std::size_t firstLine = 1;
    // The input ends with the stream's last record, which may lack a line end.
    bool last = false;
    std::string output;
    std::vector<std::string> messages;
    bool faulty = false;
    bool done = false;

    // Empty again, keeping what its texts had taken.
    void clear() {
        input.clear();
        output.clear();
        messages.clear();
        faulty = false;
        done = false;
    }

    void convert(RecordConverter& converter, const BatchOptions& options) {
        const bool quoting = options.field.has_value();
        std::string_view rest = input;
        std::size_t line = firstLine;
        while (!rest.empty()) {
            // A piece holds whole records, but for an open quote at the very end.
            const Record record = splitRecord(rest, endOfRecord(rest, options, true));
            converter.convertRecord(record.text, record.lineEnd, line, output);
            line += 1 + (quoting ? lineFeeds(record.text) : 0);
            rest.remove_prefix(record.length);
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

bool Batch::flush() {
    if (!out_.empty() && !writeFailed_ && !write_(out_)) writeFailed_ = true;
    out_.clear();
    return !writeFailed_;
}

void Batch::writeDone(Piece& piece) {
    flush();
    if (!piece.output.empty() && !writeFailed_ && !write_(piece.output)) writeFailed_ = true;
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

bool Batch::convertArgument(std::string_view text, std::size_t ordinal) {
    out_.append(converter_.convertArgument(text, ordinal));
    out_ += '\n';
    for (const std::string& message : converter_.messages)
        warn_(message);
    converter_.messages.clear();
    if (out_.size() >= pieceSize) flush();
    return !converter_.faulty && !writeFailed_;
}

bool Batch::run(const Reader& read) {
    const bool quoting = options_.field.has_value();
    std::vector<char> buffer(recordBound + readChunk);
    std::size_t begin = 0;
    std::size_t end = 0;
    bool atEnd = false;
    // The line the next record begins at.
    std::size_t line = 1;
    // Inside a record longer than the bound: its bytes up to the line feed
    // are passed on (delimited text) or dropped (numbers), unconverted.
    bool skipping = false;
    char lastSkipped = 0;
    bool slowInput = false;
    const auto tooLong = [&] {
        drain();
        converter_.fault(line, "dłuższy niż " + std::to_string(recordBound) + " bajtów; bez wyniku");
        for (const std::string& message : converter_.messages)
            warn_(message);
        converter_.messages.clear();
        faulty_ = true;
    };
    while (true) {
        while (begin < end) {
            const std::string_view data(buffer.data() + begin, end - begin);
            if (skipping) {
                const std::size_t lineFeed = data.find('\n');
                const std::size_t taken = lineFeed == std::string_view::npos ? data.size() : lineFeed + 1;
                if (quoting) out_.append(data.substr(0, taken));
                if (lineFeed != std::string_view::npos) {
                    const bool crlf = lineFeed > 0 ? data[lineFeed - 1] == '\r' : lastSkipped == '\r';
                    if (!quoting) out_.append(crlf ? "\r\n" : "\n");
                    skipping = false;
                    ++line;
                } else {
                    lastSkipped = data.back();
                }
                begin += taken;
                continue;
            }
            const std::size_t lineFeed = endOfRecord(data, options_, atEnd);
            if (lineFeed == std::string_view::npos) break;
            const Record record = splitRecord(data, lineFeed);
            if (record.length > recordBound) {
                tooLong();
                out_.append(quoting ? data.substr(0, record.length) : record.lineEnd);
            } else {
                if (filling_->input.empty()) filling_->firstLine = line;
                filling_->input.append(data.substr(0, record.length));
                if (filling_->input.size() >= pieceSize) submit();
            }
            line += 1 + (quoting ? lineFeeds(record.text) : 0);
            begin += record.length;
        }
        if (atEnd) {
            if (!skipping && begin < end) {
                if (filling_->input.empty()) filling_->firstLine = line;
                filling_->input.append(buffer.data() + begin, end - begin);
            }
            break;
        }
        if (!skipping && end - begin >= recordBound) {
            tooLong();
            if (quoting) out_.append(buffer.data() + begin, end - begin);
            lastSkipped = buffer[end - 1];
            skipping = true;
            begin = end;
        }
        std::memmove(buffer.data(), buffer.data() + begin, end - begin);
        end -= begin;
        begin = 0;
        // Before a read that may wait (the last one gave less than asked:
        // a terminal, a slow pipe), every record read so far is answered.
        if (!workers_ || slowInput) drain();
        if (!flush()) break;
        const std::size_t asked = std::min(readChunk, buffer.size() - end);
        const std::ptrdiff_t got = read(buffer.data() + end, asked);
        slowInput = static_cast<std::size_t>(std::max<std::ptrdiff_t>(got, 0)) < asked;
        if (got < 0) {
            drain();
            faulty_ = true;
            warn_("błąd odczytu");
            break;
        }
        if (got == 0) atEnd = true;
        end += static_cast<std::size_t>(got);
    }
    drain();
    return flush() && !faulty_;
}

} // namespace convert

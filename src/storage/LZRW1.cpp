/*
 * Compresses and decompresses a file or stream in fixed-size pieces, and samples an input to
 * choose between two methods. Each Tlzrw1 command takes a BusyGuard and builds one Lzrw1Operation,
 * which holds the buffers, channels and counts of that run and cleans up when destroyed. Data goes
 * from input_ through a codec to output_: LZH pulls and pushes its bytes through Source and Sink,
 * while LZRW1/KH works block by block. Finish must follow the last write, because until then the
 * destructor treats the output file as failed and deletes it.
 */
#include "storage/LZRW1.h"

#include "storage/LZRW1KH.h"
#include "storage/lzh.h"

#include <cstdio>
#include "storage/FileBuffer.h"

#include <istream>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <ostream>

namespace {

// The reader takes a block that decodes to fewer bytes than this as the last one, so the number is
// part of the container format and not only a buffer size.
constexpr std::size_t PieceSize = 32768;
// Leaves 16 bytes beyond a piece, for a block that is longer than the data it holds.
constexpr std::size_t BufferSize = 32784;
// Three pieces: from this size on, the samples Advise takes near one third and two thirds of the
// input are both full pieces.
constexpr std::int64_t AdviseMinimum = 98304;

// Shared by all Tlzrw1 objects; BusyGuard sets and clears it, and Busy reports it.
bool OperationRunning = false;

// Marks the program's one compressor working state as in use.
class BusyGuard {
public:
    BusyGuard()
    {
        // A constructor that throws gets no destructor call, so a refused second operation leaves
        // the flag set for the one still running.
        if (OperationRunning)
            throw ELzrw1Exception("Lzrw1 : another compression or decompression is still running !");
        OperationRunning = true;
    }
    ~BusyGuard() { OperationRunning = false; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;
};

std::unique_ptr<std::uint8_t[]> AllocateBuffer()
{
    // The nothrow form gives a null pointer when memory is short, so the caller sees an
    // ELzrw1Exception with a message instead of std::bad_alloc.
    std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[BufferSize]);
    if (!buffer) throw ELzrw1Exception("Lzrw1 (de)compression : Failed to get memory for I/O buffers !");
    return buffer;
}

std::int32_t Percentage(std::int64_t bytesOut, std::int64_t bytesIn)
{
    // Rounds down, so 1 byte out for 3 in gives 33. An empty input still produces a header, and
    // the test for 0 avoids dividing by it.
    return bytesIn == 0 ? 0 : static_cast<std::int32_t>(bytesOut * 100 / bytesIn);
}

void PutLittleEndian(std::uint8_t* at, std::uint32_t value)
{
    // Lowest byte first whatever the machine's own order: 0x4C5A5257 is stored as 57 52 5A 4C.
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t GetLittleEndian(const std::uint8_t* at, int size)
{
    std::uint32_t value = 0;
    // Starts from the last, highest byte and shifts it up, so the two bytes 34 12 give 0x1234. A
    // size of 2 serves block lengths, 4 the header fields.
    for (int i = size - 1; i >= 0; --i) value = value << 8 | at[i];
    return value;
}

} // namespace

// One Compress, Decompress or Advise: the buffers, both channels, the counts
// and the clean-up. The channels are stream buffers: owned file buffers in
// file mode, the owner's streams in stream mode.
class Lzrw1Operation {
public:
    explicit Lzrw1Operation(Tlzrw1& owner)
        : owner_(owner), inputBuffer_(AllocateBuffer()), outputBuffer_(AllocateBuffer())
    {
    }

    // Runs on success and on every exception. The files are closed before the removal, and only a
    // file this operation created itself is removed.
    ~Lzrw1Operation()
    {
        inputFile_.Close();
        outputFile_.Close();
        if (outputCreated_ && !succeeded_) std::remove(owner_.OutputFile.c_str());
    }

    // input_ and output_ may point at this object's own file buffers, so a copy would work through
    // the files of another operation.
    Lzrw1Operation(const Lzrw1Operation&) = delete;
    Lzrw1Operation& operator=(const Lzrw1Operation&) = delete;

    std::int32_t Compress(TCompressMode mode);
    std::int32_t Decompress();
    TCompressMode Advise();

private:
    class Source;
    class Sink;

    bool FileMode() const { return !owner_.UseStream; }
    std::int64_t InputSize();
    void OpenInput();
    void OpenOutput();
    void Finish();

    // Reads up to `count` bytes; fewer only at the end of the input.
    std::size_t ReadSome(std::uint8_t* at, std::size_t count, const char* codec = nullptr)
    {
        const auto got = input_->sgetn(reinterpret_cast<char*>(at), static_cast<std::streamsize>(count));
        // A short count alone does not tell the end of a file from a failed read, so the file
        // buffer is asked. In stream mode a short count is simply taken as the end.
        if (FileMode() && inputFile_.Failed()) throw ELzrw1Exception(ReadError(codec));
        return static_cast<std::size_t>(got);
    }
    void ReadChecked(std::uint8_t* at, std::size_t count);
    void WriteChecked(const std::uint8_t* at, std::size_t count);
    void ProcessMessages() const
    {
        if (owner_.OnProcessMessages) owner_.OnProcessMessages();
    }
    void Caption(const std::string& text) const
    {
        if (owner_.OnCaption) owner_.OnCaption(text);
    }
    void ProgressCaption(const char* codec) const
    {
        Caption(std::string("(") + codec + ") Bytes in : " + std::to_string(bytesIn_) +
                " Bytes out : " + std::to_string(bytesOut_));
    }
    // `streamName` starts the stream-mode caption, spelt as each command spells it.
    void CompletionCaption(const char* verb, const char* streamName) const;

    std::string ReadError(const char* codec = nullptr) const;
    std::string WriteError() const;

    void CompressLzrw1kh();
    void DecompressLzrw1kh();

    Tlzrw1& owner_;
    std::unique_ptr<std::uint8_t[]> inputBuffer_;
    std::unique_ptr<std::uint8_t[]> outputBuffer_;
    TFileBuffer inputFile_;
    TFileBuffer outputFile_;
    // Borrowed, never freed here: in file mode they point at the two members above, in stream mode
    // at the buffers of the owner's streams.
    std::streambuf* input_ = nullptr;
    std::streambuf* output_ = nullptr;
    bool outputCreated_ = false;
    bool succeeded_ = false;
    std::int64_t bytesIn_ = 0;
    std::int64_t bytesOut_ = 0;
};

// The LZH codec's byte source over the input buffer, refilled a piece at a time.
class Lzrw1Operation::Source : public TLzhByteSource {
public:
    explicit Source(Lzrw1Operation& op) : op_(op) {}

protected:
    bool Refill() override
    {
        std::uint8_t* buffer = op_.inputBuffer_.get();
        const std::size_t count = op_.ReadSome(buffer, PieceSize, "LZH");
        op_.bytesIn_ += static_cast<std::int64_t>(count);
        op_.ProcessMessages();
        op_.ProgressCaption("LZH");
        next_ = buffer;
        // At the end of the input count is 0, which leaves an empty range and returns false to the
        // codec.
        end_ = buffer + count;
        return count > 0;
    }

private:
    Lzrw1Operation& op_;
};

// The LZH codec's byte sink over the output buffer, written a piece at a time.
class Lzrw1Operation::Sink : public TLzhByteSink {
public:
    explicit Sink(Lzrw1Operation& op) : op_(op)
    {
        next_ = op_.outputBuffer_.get();
        // The room offered to the codec ends at PieceSize, short of the full buffer, so output
        // goes out in pieces of 32,768 bytes.
        end_ = next_ + PieceSize;
    }

    // Writes what the buffer holds, possibly nothing.
    void Flush()
    {
        std::uint8_t* buffer = op_.outputBuffer_.get();
        const auto held = static_cast<std::size_t>(next_ - buffer);
        op_.WriteChecked(buffer, held);
        op_.bytesOut_ += static_cast<std::int64_t>(held);
        op_.ProgressCaption("LZH");
        // Without this rewind the next Flush would write the same bytes again.
        next_ = buffer;
    }

protected:
    void Drain() override { Flush(); }

private:
    Lzrw1Operation& op_;
};

std::string Lzrw1Operation::ReadError(const char* codec) const
{
    std::string text = FileMode() ? "Lzrw1 : Error reading from input file : " + owner_.InputFile
                                  : std::string("Lzrw1 : Error reading from input stream !");
    if (codec) text += std::string(" (") + codec + ")";
    return text;
}

std::string Lzrw1Operation::WriteError() const
{
    return FileMode() ? "Lzrw1 : Error writing to output file : " + owner_.OutputFile
                      : std::string("Lzrw1 : Error writing to output stream !");
}

void Lzrw1Operation::ReadChecked(std::uint8_t* at, std::size_t count)
{
    // Used where the container format or the known size promises the bytes, so a short read is an
    // error here and not the end of the data. A truncated container is caught this way.
    if (ReadSome(at, count) != count) throw ELzrw1Exception(ReadError());
    ProcessMessages();
}

void Lzrw1Operation::WriteChecked(const std::uint8_t* at, std::size_t count)
{
    // A count of 0 passes, since sputn then returns 0 as well; Flush relies on this when nothing
    // is held.
    const auto written = output_->sputn(reinterpret_cast<const char*>(at), static_cast<std::streamsize>(count));
    if (static_cast<std::size_t>(written) != count) throw ELzrw1Exception(WriteError());
    ProcessMessages();
}

std::int64_t Lzrw1Operation::InputSize()
{
    if (FileMode()) {
        TFileBuffer file;
        const long long size = file.OpenForReading(owner_.InputFile) ? file.Size() : -1;
        // The size goes into a four-byte header field that is read back as a signed number, so
        // anything above 2,147,483,647 is refused. A file that cannot be opened arrives here as
        // -1.
        if (size < 0 || size > std::numeric_limits<std::int32_t>::max())
            throw ELzrw1Exception("Lzrw1 compression : Failed to obtain the size of : " + owner_.InputFile);
        return size;
    }
    std::streambuf* stream = owner_.InputStream ? owner_.InputStream->rdbuf() : nullptr;
    const std::streamoff here = stream ? std::streamoff(stream->pubseekoff(0, std::ios::cur, std::ios::in)) : -1;
    const std::streamoff size = here < 0 ? -1 : std::streamoff(stream->pubseekoff(0, std::ios::end, std::ios::in));
    // With no stream, here and size are both -1, and the test stops at size < 0 before it uses the
    // null pointer. The last condition moves the stream back to where it stood.
    if (size < 0 || size > std::numeric_limits<std::int32_t>::max() ||
        stream->pubseekpos(here, std::ios::in) != here)
        throw ELzrw1Exception("Lzrw1 compression : Failed to obtain the size of the input stream !");
    return size;
}

void Lzrw1Operation::OpenInput()
{
    if (FileMode()) {
        if (!inputFile_.OpenForReading(owner_.InputFile))
            throw ELzrw1Exception("Lzrw1 (de)compression : Failed to open input file : " + owner_.InputFile);
        input_ = &inputFile_;
        return;
    }
    input_ = owner_.InputStream ? owner_.InputStream->rdbuf() : nullptr;
    // Seeking by 0 moves nothing; it only finds out whether the stream can report a position.
    if (!input_ || input_->pubseekoff(0, std::ios::cur, std::ios::in) < 0)
        throw ELzrw1Exception("Lzrw1 (de)compression : Failed to initialize input stream !");
}

void Lzrw1Operation::OpenOutput()
{
    if (FileMode()) {
        if (!outputFile_.Create(owner_.OutputFile))
            throw ELzrw1Exception("Lzrw1 (de)compression : Failed to open output file : " + owner_.OutputFile);
        // Set only after Create has succeeded, so the destructor does not delete a file this
        // operation failed to open.
        outputCreated_ = true;
        output_ = &outputFile_;
        return;
    }
    output_ = owner_.OutputStream ? owner_.OutputStream->rdbuf() : nullptr;
    if (!output_ || output_->pubseekoff(0, std::ios::cur, std::ios::out) < 0)
        throw ELzrw1Exception("Lzrw1 (de)compression : Failed to initialize output stream !");
}

// Closes both files; a write that fails only at the close is still a write error.
void Lzrw1Operation::Finish()
{
    if (FileMode()) {
        inputFile_.Close();
        if (!outputFile_.Close()) throw ELzrw1Exception(WriteError());
    } else if (output_->pubsync() != 0) {
        throw ELzrw1Exception(WriteError());
    }
    // Comes last, so that a failure above still makes the destructor delete the output.
    succeeded_ = true;
}

void Lzrw1Operation::CompletionCaption(const char* verb, const char* streamName) const
{
    // Output against input in both directions: 25,000 bytes from 100,000 read as 25%, and
    // unpacking them again as 400%.
    const std::string tail = std::string(verb) + " at " + std::to_string(Percentage(bytesOut_, bytesIn_)) + "%";
    if (FileMode()) Caption(owner_.InputFile + " : Lzrw1 : successfully " + tail);
    else Caption(std::string(streamName) + " : inputstream successfully " + tail);
}

std::int32_t Lzrw1Operation::Compress(TCompressMode mode)
{
    const bool fast = mode == TCompressMode::Fast;
    // The header carries the size ahead of the body, so it must be known before any data is read.
    // Asking before OpenOutput also means that a failure here creates no file.
    const std::int64_t size = InputSize();
    OpenInput();
    OpenOutput();
    std::uint8_t header[ContainerHeaderSize];
    PutLittleEndian(header, fast ? LzrwSignature : LzhSignature);
    WriteChecked(header, 4);
    bytesOut_ = 4;
    bytesIn_ = 0;
    PutLittleEndian(header + 4, static_cast<std::uint32_t>(size));
    WriteChecked(header + 4, 4);
    bytesOut_ = 8;
    if (fast) {
        CompressLzrw1kh();
    } else {
        Source source(*this);
        Sink sink(*this);
        LzhEncode(source, sink);
        // The encoder may leave a last partial piece in the buffer. It has to be written before
        // Finish closes the file and before bytesOut_ is reported.
        sink.Flush();
    }
    Finish();
    CompletionCaption("compressed", "Lzrw1");
    return static_cast<std::int32_t>(bytesOut_);
}

void Lzrw1Operation::CompressLzrw1kh()
{
    std::size_t count = 0;
    do {
        count = ReadSome(inputBuffer_.get(), PieceSize, "LZRW1/KH");
        ProcessMessages();
        bytesIn_ += static_cast<std::int64_t>(count);
        // The loop body also runs for an empty read. An input of exactly 65,536 bytes gives two
        // full blocks and a third for 0 bytes, which tells the reader to stop.
        const std::uint16_t length = Lzrw1khCompress(inputBuffer_.get(), count, outputBuffer_.get());
        // Each block is preceded by its length in two bytes, low byte first; these two count in
        // bytesOut_.
        const std::uint8_t frame[2] = {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8)};
        WriteChecked(frame, 2);
        WriteChecked(outputBuffer_.get(), length);
        bytesOut_ += 2 + length;
        ProgressCaption("LZRW1/KH");
    } while (count == PieceSize);
}

std::int32_t Lzrw1Operation::Decompress()
{
    OpenInput();
    OpenOutput();
    std::uint8_t header[ContainerHeaderSize];
    ReadChecked(header, 4);
    const std::uint32_t signature = GetLittleEndian(header, 4);
    // The signature is tested before the size is read, so a foreign file of only four to seven
    // bytes is still reported as having no valid header.
    if (signature != LzhSignature && signature != LzrwSignature)
        throw ELzrw1Exception(FileMode() ? owner_.InputFile + " : Lzrw1 decompression : this file has no valid header !"
                                         : "Lzrw1 decompression : input stream contains no valid header !");
    bytesIn_ = 4;
    bytesOut_ = 0;
    ReadChecked(header + 4, 4);
    bytesIn_ = 8;
    // A field of 0x80000000 or more becomes negative here. bytesOut_ is never negative, so the
    // size checks below cannot pass with it.
    const auto size = static_cast<std::int32_t>(GetLittleEndian(header + 4, 4));
    if (signature == LzhSignature) {
        Source source(*this);
        Sink sink(*this);
        LzhDecode(size, sink, source);
        sink.Flush();
        if (bytesOut_ != size)
            throw ELzrw1Exception("Lzrw1 (LZH decompression) : Original and compressed sizes do not match !");
    } else {
        DecompressLzrw1kh();
        if (bytesOut_ != size)
            throw ELzrw1Exception("Lzrw1 (decompression LZRW1/KH) : Original and compressed sizes do not match !");
    }
    CompletionCaption("decompressed", "LZrw1");
    Finish();
    return static_cast<std::int32_t>(bytesOut_);
}

void Lzrw1Operation::DecompressLzrw1kh()
{
    constexpr std::size_t MaxBlockLength = PieceSize + 1;
    // Starts as if a full block had just been read, so that at least one block is always expected,
    // even for empty data.
    std::size_t lastLength = PieceSize;
    while (lastLength == PieceSize) {
        std::uint8_t frame[2];
        ReadChecked(frame, 2);
        const std::size_t blockLength = GetLittleEndian(frame, 2);
        // The longest block allowed is 32,769 bytes, one more than a piece. The check must come
        // before the read, because it keeps the block within the 32,784 bytes of inputBuffer_.
        if (blockLength == 0 || blockLength > MaxBlockLength)
            throw ELzrw1Exception("Lzrw1 (decompression LZRW1/KH) : damaged block of " +
                                  std::to_string(blockLength) + " bytes !");
        ReadChecked(inputBuffer_.get(), blockLength);
        bytesIn_ += static_cast<std::int64_t>(blockLength + 2);
        const std::optional<std::size_t> decoded =
            Lzrw1khDecompress(inputBuffer_.get(), blockLength, outputBuffer_.get(), PieceSize);
        if (!decoded) throw ELzrw1Exception("Lzrw1 (decompression LZRW1/KH) : damaged block !");
        WriteChecked(outputBuffer_.get(), *decoded);
        bytesOut_ += static_cast<std::int64_t>(*decoded);
        lastLength = *decoded;
        ProgressCaption("LZRW1/KH");
    }
}

TCompressMode Lzrw1Operation::Advise()
{
    const std::int64_t size = InputSize();
    TCompressMode verdict = TCompressMode::Good;
    if (size < AdviseMinimum) {
        owner_.CompressMode = TCompressMode::Good;
    } else {
        OpenInput();
        // Remembered so that a caller's stream can be put back after sampling: Tlzrw1::Compress in
        // Auto mode reads the same stream again from there.
        const auto resume = input_->pubseekoff(0, std::ios::cur, std::ios::in);
        std::size_t compressed = 0;
        for (const std::int64_t at : {size / 3, size * 2 / 3}) {
            // Rounds down to a whole piece: a size of 100,000 gives 33,333 and 66,666, so the
            // samples start at 32,768 and 65,536.
            const std::int64_t start = at / static_cast<std::int64_t>(PieceSize) * static_cast<std::int64_t>(PieceSize);
            if (input_->pubseekpos(start, std::ios::in) != start) throw ELzrw1Exception(ReadError());
            ReadChecked(inputBuffer_.get(), PieceSize);
            // Only the length matters; the compressed sample in outputBuffer_ is overwritten and
            // never written out.
            compressed += Lzrw1khCompress(inputBuffer_.get(), PieceSize, outputBuffer_.get());
        }
        input_->pubseekpos(resume, std::ios::in);
        // Compares without dividing. With a Threshold of 40 the right side is 2,621,440, so the
        // two samples together must shrink from 65,536 bytes to 26,214 or fewer for Fast.
        if (static_cast<std::int64_t>(compressed) * 100 < static_cast<std::int64_t>(owner_.Threshold) * 2 * static_cast<std::int64_t>(PieceSize))
            verdict = TCompressMode::Fast;
    }
    Caption(verdict == TCompressMode::Fast ? "Lzrw1 : advised mode : Fast" : "Lzrw1 : advised mode : Good");
    succeeded_ = true;
    return verdict;
}

std::int32_t Tlzrw1::Compress()
{
    // Advise takes a BusyGuard of its own and releases it on return, so it must run before the
    // guard below; the other way round it would be refused as a second operation.
    const TCompressMode mode = CompressMode == TCompressMode::Auto ? Advise() : CompressMode;
    BusyGuard busy;
    Lzrw1Operation operation(*this);
    return operation.Compress(mode);
}

std::int32_t Tlzrw1::Decompress()
{
    BusyGuard busy;
    // Declared after the guard and so destroyed before it: the files are closed, and a failed
    // output removed, while the program still counts as busy.
    Lzrw1Operation operation(*this);
    return operation.Decompress();
}

TCompressMode Tlzrw1::Advise()
{
    BusyGuard busy;
    Lzrw1Operation operation(*this);
    return operation.Advise();
}

bool Tlzrw1::Busy() { return OperationRunning; }

std::optional<std::int32_t> ContainerDeclaredSize(const std::string& path)
{
    // Works with a file buffer and header of its own and takes no BusyGuard, so it can also be
    // called while an operation runs.
    TFileBuffer file;
    std::uint8_t header[ContainerHeaderSize];
    if (!file.OpenForReading(path) ||
        file.sgetn(reinterpret_cast<char*>(header), sizeof header) != static_cast<std::streamsize>(sizeof header))
        return std::nullopt;
    const std::uint32_t signature = GetLittleEndian(header, 4);
    if (signature != LzhSignature && signature != LzrwSignature) return std::nullopt;
    return static_cast<std::int32_t>(GetLittleEndian(header + 4, 4));
}

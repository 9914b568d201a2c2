/*
 * Packs data into a container and unpacks it: eight bytes of header, a little-endian signature and
 * then the uncompressed size, followed by one LZH stream or by framed LZRW1/KH blocks. The Tlzrw1
 * methods open files or streams through OwnerChannels, while EncodeContainer and DecodeContainer
 * wrap memory; either way an Lzrw1Operation does the coding, counting and error wording. It copies
 * its channels when it is made, so they must be open by then. An output file takes its final name
 * only in Finish, after the operation has succeeded; a throw before that discards it.
 */
#include "storage/LZRW1.h"

#include "storage/AtomicSave.h"
#include "storage/FileBuffer.h"
#include "storage/LZRW1KH.h"
#include "storage/MemoryBuffer.h"
#include "storage/RegularFile.h"
#include "storage/SystemReason.h"
#include "storage/lzh.h"

#include "base/Translatable.h"

#include <cerrno>
#include <istream>
#include <memory>
#include <new>
#include <optional>
#include <ostream>

namespace {

// The plain data one LZRW1/KH block holds at most, and the size of one LZH read or write.
// Decompression takes a block that yields less than this as the last one, so another value would
// misread containers already written.
constexpr std::size_t PieceSize = 32768;
// Coded blocks are read into a buffer of this size too, and they may run to PieceSize + 1 = 32769
// bytes, so PieceSize alone would be too small.
constexpr std::size_t BufferSize = 32784;
// Three pieces of 32768 bytes: from this size on, a whole piece fits behind both the one-third and
// the two-thirds mark, which Advise relies on.
constexpr std::int64_t AdviseMinimum = 98304;

// The nothrow form gives null instead of std::bad_alloc, so running out of memory reaches callers
// as the same exception type as the other failures here. The bytes start uninitialized.
std::unique_ptr<std::uint8_t[]> AllocateBuffer()
{
    std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[BufferSize]);
    if (!buffer)
        throw ELzrw1Exception(TRANSLATABLE("TMessage", "Not enough memory for the buffers that read and write files"));
    return buffer;
}

// A container's header holds sizes below 2 GiB.
TMessage TooLarge(const TMessage& what)
{
    return {TRANSLATABLE("TMessage", "Cannot compress %1: it is larger than the 2,147,483,647 bytes a compressed file may hold"),
            {what}};
}

// The input stream as a message names it in its midst.
TMessage InputStream() { return TRANSLATABLE("TMessage", "the input stream"); }

// Output as a share of input, rounded down: 300 bytes out of 1200 give 25. Empty input gives 0
// instead of a division by zero, and decompression usually gives more than 100.
std::int32_t Percentage(std::int64_t bytesOut, std::int64_t bytesIn)
{
    return bytesIn == 0 ? 0 : static_cast<std::int32_t>(bytesOut * 100 / bytesIn);
}

void PutLittleEndian(std::uint8_t* at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Starts at the highest byte and shifts down to the lowest: the bytes 34 12 (hex) with size 2 give
// 0x1234. A size above 4 would push the upper bytes out of the result.
std::uint32_t GetLittleEndian(const std::uint8_t* at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | at[i];
    return value;
}

// Where one operation reads and writes, and how its messages name the two:
// by file name, or as "input stream" and "output stream".
struct Channels {
    // Both buffers are borrowed; whoever fills this in keeps them alive until the operation is
    // done.
    std::streambuf* input = nullptr;
    std::streambuf* output = nullptr;
    const TFileBuffer* inputFile = nullptr; // tells a failing read from the end of a file
    bool namedFiles = false;
    std::string inputName;
    std::string outputName;
};

} // namespace

// One Compress, Decompress or Advise over two opened channels: the buffers,
// the counts, the codecs and every message. Opening and closing files is the
// caller's.
class Lzrw1Operation {
public:
    // The settings are held by reference and must outlive the operation, whereas the channels are
    // taken by value: what is opened in the caller's copy afterwards does not arrive here.
    Lzrw1Operation(const Tlzrw1& settings, Channels channels)
        : settings_(settings), channels_(std::move(channels)), inputBuffer_(AllocateBuffer()),
          outputBuffer_(AllocateBuffer())
    {
    }

    std::int32_t Compress(TCompressMode mode, std::int64_t size);
    std::int32_t Decompress();
    TCompressMode Advise(std::int64_t size);

    // The messages of a failed read or write, with the system's error number
    // when it tells why (0 when nothing does).
    TMessage ReadError(int error) const;
    TMessage WriteError(int error) const;

private:
    class Source;
    class Sink;

    // Reads up to `count` bytes; fewer only at the end of the input.
    std::size_t ReadSome(std::uint8_t* at, std::size_t count)
    {
        // A failed file read also comes back as a short count, so the file's own flag is asked
        // before the count is taken for the end of the input. Streams and memory have no such
        // flag, and a short count there simply means the end.
        const auto got = channels_.input->sgetn(reinterpret_cast<char*>(at), static_cast<std::streamsize>(count));
        if (channels_.inputFile && channels_.inputFile->Failed())
            throw ELzrw1Exception(ReadError(channels_.inputFile->Error()));
        return static_cast<std::size_t>(got);
    }
    void ReadChecked(std::uint8_t* at, std::size_t count);
    void WriteChecked(const std::uint8_t* at, std::size_t count);
    void ProcessMessages() const
    {
        if (settings_.OnProcessMessages) settings_.OnProcessMessages();
    }
    void Caption(const std::string& text) const
    {
        if (settings_.OnCaption) settings_.OnCaption(text);
    }
    void ProgressCaption(const char* codec) const
    {
        Caption(std::string("(") + codec + ") Bytes in : " + std::to_string(bytesIn_) +
                " Bytes out : " + std::to_string(bytesOut_));
    }
    // `streamName` starts the stream-mode caption, spelt as each command spells it.
    void CompletionCaption(const char* verb, const char* streamName) const;
    TMessage HeaderError() const;
    TContainerHeader ReadHeader();
    void Flush();

    void CompressLzrw1kh();
    void DecompressLzh(std::int32_t size);
    void DecompressLzrw1kh(std::int32_t size);

    const Tlzrw1& settings_;
    Channels channels_;
    std::unique_ptr<std::uint8_t[]> inputBuffer_;
    std::unique_ptr<std::uint8_t[]> outputBuffer_;
    TLzrw1khHashTable table_;
    // Both counts include the container's framing: header and block lengths are added to bytesOut_
    // when compressing and to bytesIn_ when decompressing.
    std::int64_t bytesIn_ = 0;
    std::int64_t bytesOut_ = 0;
};

// The LZH codec's byte source over the input buffer, refilled a piece at a time.
class Lzrw1Operation::Source : public TLzhByteSource {
public:
    explicit Source(Lzrw1Operation& op) : op_(op) {}

protected:
    // A short piece is passed on like a full one; only a count of zero ends the input. Since next_
    // then equals end_, another Get would come back here and not read stale bytes.
    bool Refill() override
    {
        std::uint8_t* buffer = op_.inputBuffer_.get();
        const std::size_t count = op_.ReadSome(buffer, PieceSize);
        op_.bytesIn_ += static_cast<std::int64_t>(count);
        op_.ProcessMessages();
        op_.ProgressCaption("LZH");
        next_ = buffer;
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
        // The room is one piece, though the buffer is a little larger. end_ is set just here,
        // because Flush moves only next_ back.
        next_ = op_.outputBuffer_.get();
        end_ = next_ + PieceSize;
    }

    // Writes what the buffer holds, possibly nothing.
    void Flush()
    {
        std::uint8_t* buffer = op_.outputBuffer_.get();
        // Bytes still held are not yet part of bytesOut_, so the count is exact only after a
        // Flush.
        const auto held = static_cast<std::size_t>(next_ - buffer);
        op_.WriteChecked(buffer, held);
        op_.bytesOut_ += static_cast<std::int64_t>(held);
        op_.ProgressCaption("LZH");
        next_ = buffer;
    }

protected:
    void Drain() override { Flush(); }

private:
    Lzrw1Operation& op_;
};

// A read that failed, with the system's reason where a file tells it.
TMessage Lzrw1Operation::ReadError(int error) const
{
    TMessage failure = channels_.namedFiles ? TMessage(TRANSLATABLE("TMessage", "Cannot read %1"), {channels_.inputName})
                                            : TMessage(TRANSLATABLE("TMessage", "Cannot read the input stream"));
    return error != 0 ? WithSystemReason(std::move(failure), error) : failure;
}

// A named file always gets a system reason, with EIO where none is known; a stream's message goes
// without one when the error is 0.
TMessage Lzrw1Operation::WriteError(int error) const
{
    if (channels_.namedFiles) return WriteFailure(channels_.outputName, error != 0 ? error : EIO);
    TMessage failure(TRANSLATABLE("TMessage", "Cannot write to the output stream"));
    return error != 0 ? WithSystemReason(std::move(failure), error) : failure;
}

void Lzrw1Operation::ReadChecked(std::uint8_t* at, std::size_t count)
{
    if (ReadSome(at, count) != count)
        throw ECutShort(channels_.namedFiles ? TMessage(TRANSLATABLE("TMessage", "%1 ends too soon"), {channels_.inputName})
                                             : TMessage(TRANSLATABLE("TMessage", "The input stream ends too soon")));
    ProcessMessages();
}

void Lzrw1Operation::WriteChecked(const std::uint8_t* at, std::size_t count)
{
    // Cleared first because a stream buffer may fail without a system call, and an old errno would
    // then be reported as the reason.
    errno = 0;
    const auto written = channels_.output->sputn(reinterpret_cast<const char*>(at), static_cast<std::streamsize>(count));
    if (static_cast<std::size_t>(written) != count) throw ELzrw1Exception(WriteError(errno));
    ProcessMessages();
}

// A write that fails only when the data leaves the buffer is still a write error.
void Lzrw1Operation::Flush()
{
    errno = 0;
    if (channels_.output->pubsync() != 0) throw ELzrw1Exception(WriteError(errno));
}

void Lzrw1Operation::CompletionCaption(const char* verb, const char* streamName) const
{
    const std::string tail = std::string(verb) + " at " + std::to_string(Percentage(bytesOut_, bytesIn_)) + "%";
    if (channels_.namedFiles) Caption(channels_.inputName + " : Lzrw1 : successfully " + tail);
    else Caption(std::string(streamName) + " : inputstream successfully " + tail);
}

// Writes the signature, the size and then the coded data. The size is the caller's figure, written
// before any input is read, so it must match what the input goes on to deliver: Decompress
// compares its output with it. Setting both counts here also makes the method usable after Advise
// on the same operation.
std::int32_t Lzrw1Operation::Compress(TCompressMode mode, std::int64_t size)
{
    const bool fast = mode == TCompressMode::Fast;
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
        // Put empties the buffer only when a further byte finds it full, so the last piece is
        // still held here. Without this call it would be lost, and bytesOut_ would be too low for
        // the caption and the result.
        sink.Flush();
    }
    Flush();
    CompletionCaption("compressed", "Lzrw1");
    return static_cast<std::int32_t>(bytesOut_);
}

// Each round turns one piece into a block behind a two-byte length. A piece shorter than PieceSize
// marks the end for the decoder, so an input of exactly 65536 bytes gets two full blocks and a
// third for zero bytes, and an empty input still gets one block.
void Lzrw1Operation::CompressLzrw1kh()
{
    std::size_t count = 0;
    do {
        count = ReadSome(inputBuffer_.get(), PieceSize);
        ProcessMessages();
        bytesIn_ += static_cast<std::int64_t>(count);
        const std::uint16_t length = Lzrw1khCompress(inputBuffer_.get(), count, outputBuffer_.get(), table_);
        // Low byte first, as DecompressLzrw1kh reads it: a length of 0x1234 is written as 34 12
        // (hex).
        const std::uint8_t frame[2] = {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8)};
        WriteChecked(frame, 2);
        WriteChecked(outputBuffer_.get(), length);
        bytesOut_ += 2 + length;
        ProgressCaption("LZRW1/KH");
    } while (count == PieceSize);
}

TMessage Lzrw1Operation::HeaderError() const
{
    if (channels_.namedFiles)
        return {TRANSLATABLE("TMessage", "%1 is no compressed file: it has no valid header"), {channels_.inputName}};
    return TRANSLATABLE("TMessage", "The input stream is no compressed file: it has no valid header");
}

// Reads the signature before the size, so that foreign data of four bytes or more is reported as
// no compressed file, not as one that ends too soon.
TContainerHeader Lzrw1Operation::ReadHeader()
{
    std::uint8_t bytes[ContainerHeaderSize];
    ReadChecked(bytes, 4);
    bytesIn_ = 4;
    bytesOut_ = 0;
    // Both halves are checked reads, so a file of 4 to 7 bytes fails as a short read.
    if (!ParseContainerHeader(bytes)) throw ELzrw1Exception(HeaderError());
    ReadChecked(bytes + 4, 4);
    bytesIn_ = 8;
    const TContainerHeader header = *ParseContainerHeader(bytes);
    // The limit is applied to the declared size, before any data is decoded or written. The
    // decoders then hold the real output against that same figure.
    if (header.UncompressedSize > settings_.MaxSize) {
        const TMessage name = channels_.namedFiles ? TMessage(channels_.inputName) : InputStream();
        throw ELzrw1Exception({TRANSLATABLE("TMessage", "%1 : this container declares %2 bytes, more than the %3 bytes allowed"),
                               {name, header.UncompressedSize, settings_.MaxSize}});
    }
    return header;
}

std::int32_t Lzrw1Operation::Decompress()
{
    const TContainerHeader header = ReadHeader();
    // ParseContainerHeader lets just two signatures through, so whatever is not LZH here is
    // LZRW1/KH.
    if (header.Signature == LzhSignature) DecompressLzh(header.UncompressedSize);
    else DecompressLzrw1kh(header.UncompressedSize);
    CompletionCaption("decompressed", "LZrw1");
    Flush();
    return static_cast<std::int32_t>(bytesOut_);
}

void Lzrw1Operation::DecompressLzh(std::int32_t size)
{
    Source source(*this);
    Sink sink(*this);
    const TLzhDecoded decoded = LzhDecode(size, sink, source);
    // Written out before the result is judged, since bytesOut_ is compared below. When the data is
    // cut short, an output stream has therefore already received the part that could be decoded.
    sink.Flush();
    // Tested ahead of the general mismatch, so that callers can tell missing data from damaged
    // data by the exception type.
    if (decoded == TLzhDecoded::CutShort)
        throw ECutShort(
            TRANSLATABLE("TMessage", "Lzrw1 (LZH decompression) : the compressed data ends before the original does !"));
    if (decoded != TLzhDecoded::Exact || bytesOut_ != size)
        throw ELzrw1Exception(
            TRANSLATABLE("TMessage", "Lzrw1 (LZH decompression) : Original and compressed sizes do not match !"));
}

// Undoes CompressLzrw1kh block by block until one yields less than a full piece. For 70000 bytes
// the blocks yield 32768, 32768 and 4464, and the last ends the loop. The declared size does not
// end it; it is the upper bound at each block and must be met exactly at the end.
void Lzrw1Operation::DecompressLzrw1kh(std::int32_t size)
{
    constexpr std::size_t MaxBlockLength = PieceSize + 1;
    const ELzrw1Exception mismatch(
        TRANSLATABLE("TMessage", "Lzrw1 (decompression LZRW1/KH) : Original and compressed sizes do not match !"));
    // Starts as a full piece so that the first block is always read, even for a declared size of
    // 0.
    std::size_t lastLength = PieceSize;
    while (lastLength == PieceSize) {
        std::uint8_t frame[2];
        ReadChecked(frame, 2);
        const std::size_t blockLength = GetLittleEndian(frame, 2);
        // Must come before the read below: two bytes can declare up to 65535, while the input
        // buffer holds 32784.
        if (blockLength == 0 || blockLength > MaxBlockLength)
            throw ELzrw1Exception(
                {TRANSLATABLE("TMessage", "Lzrw1 (decompression LZRW1/KH) : damaged block of %1 bytes !"), {blockLength}});
        ReadChecked(inputBuffer_.get(), blockLength);
        bytesIn_ += static_cast<std::int64_t>(blockLength + 2);
        // PieceSize caps what a block may unpack to in the output buffer; a block that cannot be
        // decoded comes back empty and is refused.
        const std::optional<std::size_t> decoded =
            Lzrw1khDecompress(inputBuffer_.get(), blockLength, outputBuffer_.get(), PieceSize);
        if (!decoded)
            throw ELzrw1Exception(TRANSLATABLE("TMessage", "Lzrw1 (decompression LZRW1/KH) : damaged block !"));
        // Nothing beyond the declared size is ever written.
        if (bytesOut_ + static_cast<std::int64_t>(*decoded) > size) throw mismatch;
        WriteChecked(outputBuffer_.get(), *decoded);
        bytesOut_ += static_cast<std::int64_t>(*decoded);
        lastLength = *decoded;
        ProgressCaption("LZRW1/KH");
    }
    if (bytesOut_ != size) throw mismatch;
}

// Compresses two sample pieces with the fast codec and picks Fast if they shrink far enough. Below
// AdviseMinimum the answer is Good without touching the input, so the channels may be null then.
TCompressMode Lzrw1Operation::Advise(std::int64_t size)
{
    TCompressMode verdict = TCompressMode::Good;
    if (size >= AdviseMinimum) {
        std::streambuf& input = *channels_.input;
        // Kept so the input can be put back after sampling: EncodeContainer compresses from the
        // same buffer next, and Tlzrw1::Compress may reuse the same stream.
        const auto resume = input.pubseekoff(0, std::ios::cur, std::ios::in);
        std::size_t compressed = 0;
        for (const std::int64_t at : {size / 3, size * 2 / 3}) {
            // Rounds down to a piece boundary. For 100000 bytes the marks 33333 and 66666 become
            // 32768 and 65536, and the second sample ends at 98304, still inside the input.
            const std::int64_t start = at / static_cast<std::int64_t>(PieceSize) * static_cast<std::int64_t>(PieceSize);
            if (input.pubseekpos(start, std::ios::in) != start) throw ELzrw1Exception(ReadError(errno));
            ReadChecked(inputBuffer_.get(), PieceSize);
            compressed += Lzrw1khCompress(inputBuffer_.get(), PieceSize, outputBuffer_.get(), table_);
        }
        input.pubseekpos(resume, std::ios::in);
        // Threshold is a percentage of the two samples' 65536 bytes, multiplied out to avoid a
        // division. With 50, Fast is chosen when both together take fewer than 32768 bytes.
        if (static_cast<std::int64_t>(compressed) * 100 <
            static_cast<std::int64_t>(settings_.Threshold) * 2 * static_cast<std::int64_t>(PieceSize))
            verdict = TCompressMode::Fast;
    }
    Caption(verdict == TCompressMode::Fast ? "Lzrw1 : advised mode : Fast" : "Lzrw1 : advised mode : Good");
    return verdict;
}

namespace {

TMessage OpenFailure(const std::string& path, int error)
{
    return WithSystemReason({TRANSLATABLE("TMessage", "Cannot open %1"), {path}}, error);
}

// The channels of one Tlzrw1 operation: its two files, opened here and
// closed on every path, or its streams. The output file is written as Save
// writes maps (TAtomicFile): it replaces an earlier file only once it is
// whole, so a failing or interrupted operation leaves that file as it was.
class OwnerChannels {
public:
    explicit OwnerChannels(const Tlzrw1& owner) : owner_(owner) {}
    ~OwnerChannels()
    {
        inputFile_.Close();
        outputFile_.Close();
    }
    OwnerChannels(const OwnerChannels&) = delete;
    OwnerChannels& operator=(const OwnerChannels&) = delete;

    std::int64_t InputSize();
    void OpenInput();
    void OpenOutput();
    // Closes both files; a write that fails only at the close is a write error.
    void Finish(const Lzrw1Operation& operation)
    {
        // outputFile_ only borrows the descriptor, so its Close reports any write that failed
        // earlier and then lets go. Commit comes last, as it closes the real descriptor and moves
        // the finished file into place; if the check throws, the earlier file stays.
        inputFile_.Close();
        if (!outputFile_.Close()) throw ELzrw1Exception(operation.WriteError(outputFile_.Error()));
        if (output_) output_->Commit();
    }
    const Channels& Get() const { return channels_; }

private:
    bool FileMode() const { return !owner_.UseStream; }

    const Tlzrw1& owner_;
    TFileBuffer inputFile_;
    TFileBuffer outputFile_;
    // Empty for streams. If it is destroyed without a Commit, its hidden file goes and the target
    // is untouched.
    std::optional<TAtomicFile> output_;
    // Names are copied from the owner and the buffers start as null; OpenInput and OpenOutput fill
    // those in.
    Channels channels_{nullptr, nullptr, nullptr, !owner_.UseStream, owner_.InputFile, owner_.OutputFile};
};

// Measures the input without keeping anything open: a file is opened for this alone and closed on
// return, a stream is sent to its end and back to where it stood. The upper bound of 2147483647 is
// itself accepted.
std::int64_t OwnerChannels::InputSize()
{
    if (FileMode()) {
        TFileBuffer file;
        const bool opened = file.OpenForReading(owner_.InputFile);
        // Saved at once, before a later call can overwrite errno. EIO covers a file that opened
        // but whose size could not be read.
        const int error = opened ? EIO : errno;
        const long long size = opened ? file.Size() : -1;
        if (file.NotRegular()) throw ELzrw1Exception(NotRegularFile(owner_.InputFile));
        if (size < 0) throw ELzrw1Exception(OpenFailure(owner_.InputFile, error));
        if (size > std::numeric_limits<std::int32_t>::max()) throw ELzrw1Exception(TooLarge(owner_.InputFile));
        return size;
    }
    std::streambuf* stream = owner_.InputStream ? owner_.InputStream->rdbuf() : nullptr;
    const std::streamoff here = stream ? std::streamoff(stream->pubseekoff(0, std::ios::cur, std::ios::in)) : -1;
    const std::streamoff size = here < 0 ? -1 : std::streamoff(stream->pubseekoff(0, std::ios::end, std::ios::in));
    if (size < 0 || size > std::numeric_limits<std::int32_t>::max() ||
        stream->pubseekpos(here, std::ios::in) != here)
        throw ELzrw1Exception(TooLarge(InputStream()));
    return size;
}

void OwnerChannels::OpenInput()
{
    if (FileMode()) {
        if (!inputFile_.OpenForReading(owner_.InputFile))
            throw ELzrw1Exception(inputFile_.NotRegular() ? NotRegularFile(owner_.InputFile)
                                                          : OpenFailure(owner_.InputFile, errno));
        channels_.input = &inputFile_;
        channels_.inputFile = &inputFile_;
        return;
    }
    channels_.input = owner_.InputStream ? owner_.InputStream->rdbuf() : nullptr;
    // A missing stream and one that cannot tell its position are refused alike, before any data is
    // read.
    if (!channels_.input || channels_.input->pubseekoff(0, std::ios::cur, std::ios::in) < 0)
        throw ELzrw1Exception(TRANSLATABLE("TMessage", "The input stream cannot be read from its start"));
}

void OwnerChannels::OpenOutput()
{
    if (FileMode()) {
        // Compared before the output is created; otherwise Commit would replace the very file
        // being read.
        if (IsSameFile(owner_.InputFile, owner_.OutputFile))
            throw ELzrw1Exception(OutputOverInput(owner_.OutputFile, TRANSLATABLE("TMessage", "the input file")));
        output_.emplace(owner_.OutputFile);
        // Only lends the descriptor: output_ keeps it, since Commit still has to set the mode and
        // flush through it.
        outputFile_.WriteTo(output_->Fd());
        channels_.output = &outputFile_;
        return;
    }
    channels_.output = owner_.OutputStream ? owner_.OutputStream->rdbuf() : nullptr;
    if (!channels_.output || channels_.output->pubseekoff(0, std::ios::cur, std::ios::out) < 0)
        throw ELzrw1Exception(TRANSLATABLE("TMessage", "The output stream cannot be written from its start"));
}

} // namespace

std::int32_t Tlzrw1::Compress()
{
    // With Auto, Advise opens and closes channels of its own before this method opens any. It
    // leaves a stream at its earlier position, so compression starts where it would have without
    // it.
    const TCompressMode mode = CompressMode == TCompressMode::Auto ? Advise() : CompressMode;
    OwnerChannels channels(*this);
    const std::int64_t size = channels.InputSize();
    // Input before output, so that an unreadable input fails before a hidden output file is made.
    // Both come before the operation, which copies the channels.
    channels.OpenInput();
    channels.OpenOutput();
    Lzrw1Operation operation(*this, channels.Get());
    const std::int32_t written = operation.Compress(mode, size);
    channels.Finish(operation);
    return written;
}

std::int32_t Tlzrw1::Decompress()
{
    // No input size is needed here, because the header declares the output's size and each decoder
    // checks against it.
    OwnerChannels channels(*this);
    channels.OpenInput();
    channels.OpenOutput();
    Lzrw1Operation operation(*this, channels.Get());
    const std::int32_t written = operation.Decompress();
    channels.Finish(operation);
    return written;
}

TCompressMode Tlzrw1::Advise()
{
    OwnerChannels channels(*this);
    const std::int64_t size = channels.InputSize();
    if (size < AdviseMinimum) CompressMode = TCompressMode::Good;
    else channels.OpenInput();
    // Only the input is ever opened on this path, as the operation's Advise writes nothing but a
    // caption.
    Lzrw1Operation operation(*this, channels.Get());
    return operation.Advise(size);
}

// Empty for an unknown signature. The size is passed on as it stands; comparing it with the
// allowed maximum is ReadHeader's part.
std::optional<TContainerHeader> ParseContainerHeader(const std::uint8_t (&bytes)[ContainerHeaderSize])
{
    const std::uint32_t signature = GetLittleEndian(bytes, 4);
    if (signature != LzhSignature && signature != LzrwSignature) return std::nullopt;
    return TContainerHeader{signature, static_cast<std::int32_t>(GetLittleEndian(bytes + 4, 4))};
}

namespace {

// Settings for an operation over memory: defaults, plus the piece callback.
Tlzrw1 MemorySettings(const std::function<void()>& onPiece, std::int64_t maxSize)
{
    Tlzrw1 settings;
    settings.OnProcessMessages = onPiece;
    settings.MaxSize = maxSize;
    return settings;
}

} // namespace

// Runs the same operation over memory buffers, with `onPiece` called after each checked read or
// write and each LZH refill. Data above 2147483647 bytes is refused up front, because the header
// could not hold its size.
std::vector<std::uint8_t> EncodeContainer(std::span<const std::uint8_t> data, TCompressMode mode,
                                          const std::function<void()>& onPiece)
{
    if (data.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw ELzrw1Exception(TooLarge(TRANSLATABLE("TMessage", "the data")));
    const Tlzrw1 settings = MemorySettings(onPiece, std::numeric_limits<std::int32_t>::max());
    TSpanReadBuffer input(data);
    TVectorWriteBuffer output;
    Lzrw1Operation operation(settings, Channels{&input, &output, nullptr, false, {}, {}});
    // The operation's own Advise is used, with the size passed in, so sampling and compressing
    // share one input buffer and one set of work buffers.
    const TCompressMode used =
        mode == TCompressMode::Auto ? operation.Advise(static_cast<std::int64_t>(data.size())) : mode;
    operation.Compress(used, static_cast<std::int64_t>(data.size()));
    return std::move(output.Bytes);
}

// `maxSize` limits the size the header declares, so an oversized container fails before decoding
// starts. Any failure throws, and the partly filled output is dropped with it.
std::vector<std::uint8_t> DecodeContainer(std::span<const std::uint8_t> container, std::int64_t maxSize,
                                          const std::string& name, const std::function<void()>& onPiece)
{
    const Tlzrw1 settings = MemorySettings(onPiece, maxSize);
    TSpanReadBuffer input(container);
    TVectorWriteBuffer output;
    // Marked as named files although both ends are memory, so that messages about a bad or short
    // container carry `name`. The null file pointer means a short read counts as the end of the
    // data.
    Lzrw1Operation operation(settings, Channels{&input, &output, nullptr, true, name, name});
    operation.Decompress();
    return std::move(output.Bytes);
}
